// Windows Sockets 1.1 as a program uses it to find out whether it is online:
// wsock32.dll loaded from the system directory, WSAStartup granting version
// 1.1, WSACleanup once per start-up, and a host-name lookup that answers with
// a message to a window: wParam the task handle, lParam the length of the
// host entry and the Winsock error, the entry itself in the caller's buffer.
#include <windows.h>
#include <winsock.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "desktop_fixture.h"
#include "desktop_ids.h"

namespace {

// The host entry and the functions have the types <winsock.h> declares: a
// hostent of four pointer-sized fields (4 bytes each on 32-bit Windows).
static_assert(sizeof(hostent) == 4 * sizeof(char*), "the 1.1 layout");

using StartupFunction = decltype(&WSAStartup);
using CleanupFunction = decltype(&WSACleanup);
using LookupFunction = decltype(&WSAAsyncGetHostByName);

constexpr int kSocketError = -1;
constexpr DWORD kNotInitialised = 10093;
constexpr WORD kNoBufferSpace = 10055;
constexpr short kInternet = 2;
constexpr UINT kLookupDone = WM_USER + 1;
constexpr UINT_PTR kGiveUpTimer = 77;
// Longer than a resolver waits for a name server that does not answer.
constexpr UINT kGiveUpMs = 40000;
constexpr char kUnknownHost[] = "plaxnow-no-such-host.invalid";

// The library as a program loads it: by its full path in the system directory.
class Winsock {
 public:
  Winsock() {
    char directory[MAX_PATH] = {};
    GetSystemDirectoryA(directory, sizeof(directory));
    module_ = LoadLibraryA((std::string(directory) + "\\wsock32.dll").c_str());
    startup = Find<StartupFunction>("WSAStartup");
    cleanup = Find<CleanupFunction>("WSACleanup");
    lookUp = Find<LookupFunction>("WSAAsyncGetHostByName");
  }
  ~Winsock() {
    if (module_) FreeLibrary(module_);
  }
  Winsock(const Winsock&) = delete;
  Winsock& operator=(const Winsock&) = delete;

  bool Loaded() const { return startup && cleanup && lookUp; }

  StartupFunction startup = nullptr;
  CleanupFunction cleanup = nullptr;
  LookupFunction lookUp = nullptr;

 private:
  template <typename Function>
  Function Find(const char* name) const {
    if (!module_) return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module_, name)));
  }

  HMODULE module_ = nullptr;
};

INT_PTR CALLBACK PlainDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

class WinsockTest : public DesktopTest {
 protected:
  // A hidden window that takes the lookups' messages.
  HWND MakeWindow() {
    return CreateDialogParamA(Module(), MAKEINTRESOURCEA(IDD_PLAIN), nullptr, PlainDialogProc, 0);
  }

  // Waits for the next lookup message to `window`; false when none comes
  // within kGiveUpMs.
  static bool AwaitLookup(HWND window, MSG* msg) {
    SetTimer(window, kGiveUpTimer, kGiveUpMs, nullptr);
    bool done = false;
    while (GetMessageA(msg, window, 0, 0) > 0) {
      if (msg->message == kLookupDone) {
        done = true;
        break;
      }
      if (msg->message == WM_TIMER && msg->wParam == kGiveUpTimer) break;
      DispatchMessageA(msg);
    }
    KillTimer(window, kGiveUpTimer);
    return done;
  }
};

// Whether the `length` bytes at `pointer` lie inside the first `size` bytes
// of `buffer`.
bool IsInside(const void* pointer, size_t length, const char* buffer, size_t size) {
  const char* at = static_cast<const char*>(pointer);
  return at >= buffer && at <= buffer + size && length <= static_cast<size_t>(buffer + size - at);
}

// The pointer at `slot` of a list, which need not be aligned.
char* ListElement(char** slot) {
  char* element = nullptr;
  std::memcpy(&element, slot, sizeof(element));
  return element;
}

// Whether `list`, its null terminator and the first `elementLength` bytes of
// each element lie inside the first `size` bytes of `buffer`.
bool IsListInside(char** list, size_t elementLength, const char* buffer, size_t size) {
  for (char** slot = list; IsInside(slot, sizeof(char*), buffer, size); ++slot) {
    char* const element = ListElement(slot);
    if (element == nullptr) return true;
    if (!IsInside(element, elementLength, buffer, size)) return false;
  }
  return false;
}

TEST_F(WinsockTest, StartupGrantsTheVersionAskedAndCleanupEndsIt) {
  Winsock winsock;
  ASSERT_TRUE(winsock.Loaded());
  for (WORD asked : {WORD{0x0101}, WORD{0x0001}}) {
    SCOPED_TRACE(asked);
    WSADATA data;
    std::memset(&data, 0xcc, sizeof(data));
    ASSERT_EQ(0, winsock.startup(asked, &data));
    EXPECT_EQ(asked, data.wVersion);
    EXPECT_GE(data.wHighVersion & 0xff, 1) << "a Winsock of version 1 or later";
    EXPECT_NE(nullptr, std::memchr(data.szDescription, 0, sizeof(data.szDescription)));
    EXPECT_NE(nullptr, std::memchr(data.szSystemStatus, 0, sizeof(data.szSystemStatus)));
    EXPECT_EQ(0, winsock.cleanup());
  }
  SetLastError(0xdeadbeef);
  EXPECT_EQ(kSocketError, winsock.cleanup()) << "one cleanup per start-up";
  EXPECT_EQ(kNotInitialised, GetLastError());
}

TEST_F(WinsockTest, ALookupAnswersWithItsHandleItsErrorAndTheHostEntry) {
  Winsock winsock;
  ASSERT_TRUE(winsock.Loaded());
  WSADATA data;
  ASSERT_EQ(0, winsock.startup(0x0101, &data));
  const HWND window = MakeWindow();
  ASSERT_NE(nullptr, window);

  struct Case {
    const char* name;
    int bufferLength;
    bool resolves;
    WORD error;  // when it does not resolve; 0: any error
  };
  const Case cases[] = {
      {"localhost", 1024, true, 0},
      {kUnknownHost, 1024, false, 0},
      {"localhost", 16, false, kNoBufferSpace},
  };
  std::vector<HANDLE> handles;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " into " + std::to_string(c.bufferLength) + " bytes");
    char buffer[1100];
    std::memset(buffer, '#', sizeof(buffer));
    const HANDLE lookup = winsock.lookUp(window, kLookupDone, c.name, buffer, c.bufferLength);
    ASSERT_NE(nullptr, lookup);
    for (HANDLE earlier : handles) EXPECT_NE(earlier, lookup) << "a handle of its own";
    handles.push_back(lookup);

    MSG msg;
    ASSERT_TRUE(AwaitLookup(window, &msg)) << "no answer";
    EXPECT_EQ(reinterpret_cast<WPARAM>(lookup), msg.wParam);
    const WORD length = LOWORD(msg.lParam);
    const WORD error = HIWORD(msg.lParam);
    if (!c.resolves) {
      EXPECT_NE(0, error);
      if (c.error != 0) {
        EXPECT_EQ(c.error, error);
        EXPECT_GT(length, c.bufferLength) << "the length the entry needs";
      }
      EXPECT_EQ(std::string(sizeof(buffer), '#'), std::string(buffer, sizeof(buffer))) << "nothing written";
      continue;
    }
    ASSERT_EQ(0, error);
    ASSERT_GT(length, sizeof(hostent));
    ASSERT_LE(length, c.bufferLength);
    EXPECT_EQ('#', buffer[length]) << "nothing written after the entry";
    // The entry at the start of the buffer, everything it points to inside
    // the length reported.
    hostent entry;
    std::memcpy(&entry, buffer, sizeof(entry));
    EXPECT_EQ(kInternet, entry.h_addrtype);
    ASSERT_EQ(4, entry.h_length);
    ASSERT_TRUE(IsInside(entry.h_name, sizeof("localhost"), buffer, length));
    EXPECT_STREQ("localhost", entry.h_name);
    EXPECT_TRUE(IsListInside(entry.h_aliases, 1, buffer, length)) << "the aliases";
    ASSERT_TRUE(IsListInside(entry.h_addr_list, 4, buffer, length)) << "the addresses";
    char* const address = ListElement(entry.h_addr_list);
    ASSERT_NE(nullptr, address);
    EXPECT_EQ(std::string("\x7f\x00\x00\x01", 4), std::string(address, 4)) << "the loopback address";
  }
  DestroyWindow(window);
  EXPECT_EQ(0, winsock.cleanup());
}

TEST_F(WinsockTest, ALookupBeforeStartupAnswersNotInitialised) {
  Winsock winsock;
  ASSERT_TRUE(winsock.Loaded());
  const HWND window = MakeWindow();
  ASSERT_NE(nullptr, window);
  char buffer[1024];
  const HANDLE lookup = winsock.lookUp(window, kLookupDone, "localhost", buffer, sizeof(buffer));
  ASSERT_NE(nullptr, lookup);
  MSG msg;
  ASSERT_TRUE(AwaitLookup(window, &msg));
  EXPECT_EQ(reinterpret_cast<WPARAM>(lookup), msg.wParam);
  EXPECT_EQ(kNotInitialised, HIWORD(msg.lParam));
  DestroyWindow(window);
}

}  // namespace
