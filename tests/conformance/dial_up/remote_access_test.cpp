// The Remote Access Service as the connection dialog relies on it: a dial's
// notifications reach the notify window as the registered message
// "RasDialEvent" (wParam the state, lParam the error), and
// RasGetConnectStatusA says of the dialled connection what its notifications
// claim: the state being reported while the dial is under way, RASCS_Connected
// once it is up, RASCS_Disconnected with the error once it failed, and
// RASCS_Disconnected from its hang-up until it has gone, after which its
// handle, like one RAS never gave, is ERROR_INVALID_HANDLE. The structure's
// size is checked before the handle.
#include <windows.h>
#include <ras.h>

#include <cstring>
#include <string>
#include <vector>

#include "desktop_ids.h"
#include "dial_up_fixture.h"

namespace {

constexpr char kEntry[] = "Conformance Dial";
constexpr DWORD kLaterStatusSize = sizeof(RASCONNSTATUSA) + 4;
constexpr DWORD kReportWaitMs = 10000;
constexpr DWORD kGoneWaitMs = 3000;
const HRASCONN kNeverGiven = reinterpret_cast<HRASCONN>(0x7777);

struct Status {
  DWORD result;
  DWORD state;
  DWORD error;
  bool operator==(const Status& other) const {
    return result == other.result && (result != 0 || (state == other.state && error == other.error));
  }
};

std::ostream& operator<<(std::ostream& out, const Status& s) {
  return out << "{result " << s.result << ", state " << s.state << ", error " << s.error << "}";
}

// The library by its full path in the system directory, and its status call.
struct RasLibrary {
  RasLibrary() {
    char directory[MAX_PATH] = {};
    GetSystemDirectoryA(directory, sizeof(directory));
    module = LoadLibraryA((std::string(directory) + "\\rasapi32.dll").c_str());
    if (module == nullptr) return;
    dial = reinterpret_cast<decltype(dial)>(reinterpret_cast<void (*)()>(GetProcAddress(module, "RasDialA")));
    hangUp = reinterpret_cast<decltype(hangUp)>(reinterpret_cast<void (*)()>(GetProcAddress(module, "RasHangUpA")));
    status = reinterpret_cast<decltype(status)>(
        reinterpret_cast<void (*)()>(GetProcAddress(module, "RasGetConnectStatusA")));
  }
  ~RasLibrary() {
    if (module != nullptr) FreeLibrary(module);
  }
  RasLibrary(const RasLibrary&) = delete;
  RasLibrary& operator=(const RasLibrary&) = delete;

  bool Loaded() const { return dial != nullptr && hangUp != nullptr && status != nullptr; }

  Status StatusOf(HRASCONN connection, DWORD size = sizeof(RASCONNSTATUSA)) const {
    RASCONNSTATUSA answer;
    std::memset(&answer, 0xcc, sizeof(answer));
    answer.dwSize = size;
    const DWORD result = status(connection, &answer);
    // The state as stored, which an unwritten answer leaves no state at all.
    DWORD state = 0;
    std::memcpy(&state, &answer.rasconnstate, sizeof(state));
    return Status{result, state, answer.dwError};
  }

  HMODULE module = nullptr;
  decltype(&RasDialA) dial = nullptr;
  decltype(&RasHangUpA) hangUp = nullptr;
  decltype(&RasGetConnectStatusA) status = nullptr;
};

// Each notification as the window received it, with what RasGetConnectStatusA
// said of the dialled connection at that moment.
struct Noted {
  DWORD state;
  DWORD error;
  Status status;
};

const RasLibrary* g_library = nullptr;
HRASCONN g_connection = nullptr;
UINT g_message = 0;
std::vector<Noted> g_noted;

INT_PTR CALLBACK NoteReports(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != g_message || g_message == 0) return FALSE;
  g_noted.push_back(
      Noted{static_cast<DWORD>(wParam), static_cast<DWORD>(lParam), g_library->StatusOf(g_connection)});
  return TRUE;
}

class RemoteAccessTest : public DialUpTest {
 protected:
  RemoteAccessTest() {
    g_library = &ras_;
    g_message = RegisterWindowMessageA("RasDialEvent");
    g_noted.clear();
    window_ = CreateDialogParamA(Module(), MAKEINTRESOURCEA(IDD_PLAIN), nullptr, NoteReports, 0);
  }
  ~RemoteAccessTest() override {
    if (window_ != nullptr) DestroyWindow(window_);
    g_library = nullptr;
  }

  // Dials the entry with the notifications going to the window.
  HRASCONN Dial() {
    RASDIALPARAMSA parameters;
    std::memset(&parameters, 0, sizeof(parameters));
    parameters.dwSize = sizeof(parameters);
    std::strcpy(parameters.szEntryName, kEntry);
    HRASCONN connection = nullptr;
    EXPECT_EQ(0u, ras_.dial(nullptr, nullptr, &parameters, RAS_NOTIFIER_WINDOW, window_, &connection));
    g_connection = connection;
    return connection;
  }

  // Takes the messages waiting, as a message loop does, which hands on
  // what RAS sent; then a pause.
  static void TakeMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    Sleep(10);
  }

  // Takes messages until a notification of `state` has come; false when none
  // comes in time.
  static bool AwaitReport(DWORD state) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < kReportWaitMs) {
      TakeMessages();
      if (!g_noted.empty() && g_noted.back().state == state) return true;
    }
    return false;
  }

  // Hangs up and waits for the connection to go, taking messages as a
  // program's wait does: every status until then is RASCS_Disconnected.
  void HangUpAndSeeItGo(HRASCONN connection) {
    EXPECT_EQ(0u, ras_.hangUp(connection));
    const DWORD start = GetTickCount();
    Status seen = ras_.StatusOf(connection);
    while (seen.result == 0 && GetTickCount() - start < kGoneWaitMs) {
      EXPECT_EQ(static_cast<DWORD>(RASCS_Disconnected), seen.state) << "while it goes";
      TakeMessages();
      seen = ras_.StatusOf(connection);
    }
    EXPECT_EQ(DWORD{ERROR_INVALID_HANDLE}, seen.result) << "gone within " << kGoneWaitMs << " ms";
    EXPECT_EQ(DWORD{ERROR_INVALID_HANDLE}, ras_.hangUp(connection)) << "a handle that has gone";
  }

  RasLibrary ras_;
  HWND window_ = nullptr;
};

TEST_F(RemoteAccessTest, TheStatusSaysWhatADialReportsUntilTheConnectionHasGone) {
  AddEntry(kEntry, {{RASCS_OpenPort, 0}, {RASCS_ConnectDevice, 0}, {RASCS_Authenticated, 0}, {RASCS_Connected, 0}});
  ASSERT_TRUE(ras_.Loaded());
  ASSERT_NE(nullptr, window_);
  EXPECT_EQ(DWORD{ERROR_INVALID_HANDLE}, ras_.StatusOf(kNeverGiven).result);
  EXPECT_EQ(DWORD{ERROR_INVALID_HANDLE}, ras_.StatusOf(nullptr).result);
  EXPECT_EQ(DWORD{ERROR_INVALID_SIZE}, ras_.StatusOf(kNeverGiven, kLaterStatusSize).result) << "the size first";

  const HRASCONN connection = Dial();
  ASSERT_NE(nullptr, connection);
  EXPECT_EQ((Status{0, RASCS_OpenPort, 0}), ras_.StatusOf(connection)) << "before the first report";
  EXPECT_EQ(DWORD{ERROR_INVALID_SIZE}, ras_.StatusOf(connection, kLaterStatusSize).result);
  ASSERT_TRUE(AwaitReport(RASCS_Connected));

  const DWORD reported[] = {RASCS_OpenPort, RASCS_ConnectDevice, RASCS_Authenticated, RASCS_Connected};
  ASSERT_EQ(4u, g_noted.size());
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE("report " + std::to_string(i));
    EXPECT_EQ(reported[i], g_noted[i].state);
    EXPECT_EQ(0u, g_noted[i].error);
    EXPECT_EQ((Status{0, reported[i], 0}), g_noted[i].status) << "the status while it is reported";
  }
  EXPECT_EQ((Status{0, RASCS_Connected, 0}), ras_.StatusOf(connection));
  HangUpAndSeeItGo(connection);
}

TEST_F(RemoteAccessTest, AFailedDialSaysSoWithItsErrorUntilItIsHungUp) {
  constexpr DWORD kNoCarrier = 679;
  AddEntry(kEntry, {{RASCS_OpenPort, 0}, {RASCS_Disconnected, kNoCarrier}});
  ASSERT_TRUE(ras_.Loaded());
  ASSERT_NE(nullptr, window_);
  const HRASCONN connection = Dial();
  ASSERT_NE(nullptr, connection);
  ASSERT_TRUE(AwaitReport(RASCS_Disconnected));

  ASSERT_EQ(2u, g_noted.size());
  EXPECT_EQ(kNoCarrier, g_noted[1].error);
  EXPECT_EQ((Status{0, RASCS_Disconnected, kNoCarrier}), g_noted[1].status);
  Sleep(200);
  EXPECT_EQ((Status{0, RASCS_Disconnected, kNoCarrier}), ras_.StatusOf(connection)) << "until it is hung up";
  HangUpAndSeeItGo(connection);
}

TEST_F(RemoteAccessTest, ADialHungUpBeforeItsFirstReportSaysDisconnectedUntilItHasGone) {
  AddEntry(kEntry, {{RASCS_OpenPort, 0}, {RASCS_ConnectDevice, 0}, {RASCS_Connected, 0}});
  ASSERT_TRUE(ras_.Loaded());
  ASSERT_NE(nullptr, window_);
  const HRASCONN connection = Dial();
  ASSERT_NE(nullptr, connection);
  HangUpAndSeeItGo(connection);
  for (const Noted& noted : g_noted) EXPECT_NE(static_cast<DWORD>(RASCS_Connected), noted.state);
}

}  // namespace
