// The simulated PC's Winsock where the conformance checks cannot show it:
// answers a test sets (versions, failures, delays, no answer at all), the
// ends of a pending lookup (Windows 95 posts nothing for a cancelled lookup
// or after the last cleanup; Wine cancels nothing, which a test opts into),
// the cancel of a finished lookup, and the library taken away or short of a
// function.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "res/resource.h"
#include "support/launcher_pc.h"
#include "win95/remote_access.h"
#include "win95/winsock.h"

namespace {

constexpr UINT kLookupDone = WM_USER + 1;
constexpr char kWinsockPath[] = "C:\\WINDOWS\\SYSTEM\\wsock32.dll";
constexpr char kHost[] = "www.plaxium.com";

template <typename Function>
Function Resolve(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// The four calls as a program finds them in the loaded library.
struct WinsockCalls {
  explicit WinsockCalls(HMODULE module)
      : startup(Resolve<decltype(startup)>(module, "WSAStartup")),
        cleanup(Resolve<decltype(cleanup)>(module, "WSACleanup")),
        lookUp(Resolve<decltype(lookUp)>(module, "WSAAsyncGetHostByName")),
        cancel(Resolve<decltype(cancel)>(module, "WSACancelAsyncRequest")) {}

  int (*startup)(WORD, win95::WSADATA*);
  int (*cleanup)();
  HANDLE (*lookUp)(HWND, UINT, const char*, char*, int);
  int (*cancel)(HANDLE);
};

INT_PTR CALLBACK IgnoreEverything(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// The completion message waiting for `window`, taken from the queue.
std::optional<MSG> TakeCompletion(HWND window) {
  MSG msg;
  if (!PeekMessageA(&msg, window, kLookupDone, kLookupDone, PM_REMOVE)) return std::nullopt;
  return msg;
}

// Runs `body` in a process of the launcher on `machine` that has loaded
// Winsock and made a hidden dialog to take the completion messages.
void InProcess(testpc::LauncherPc& machine, const std::function<void(const WinsockCalls&, HWND)>& body) {
  testpc::RunInLauncherProcess(machine.pc, machine.launcherPath, [&body] {
    const HMODULE module = LoadLibraryA(kWinsockPath);
    ASSERT_NE(nullptr, module);
    const HWND window =
        CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_INSTALL), nullptr, IgnoreEverything, 0);
    ASSERT_NE(nullptr, window);
    body(WinsockCalls(module), window);
    DestroyWindow(window);
    FreeLibrary(module);
  });
}

// Starts Winsock 1.1 as the launcher does.
void StartUp(const WinsockCalls& calls) {
  win95::WSADATA data;
  ASSERT_EQ(0, calls.startup(0x0101, &data));
}

TEST(Win95WinsockTest, StartupGrantsWhatTheTestSets) {
  struct Case {
    const char* name;
    std::function<void(win95::Winsock&)> set;
    WORD asked;
    int result;
    WORD granted;
    WORD highest;
  };
  const Case cases[] = {
      {"a Winsock 1.0 grants 1.0", [](win95::Winsock& w) { w.GrantVersion(0x0001); }, 0x0101, 0, 0x0001, 0x0001},
      {"a Winsock 2.2 grants the 1.1 asked", [](win95::Winsock& w) { w.GrantVersion(0x0202); }, 0x0101, 0, 0x0101,
       0x0202},
      {"version 0.x is refused", [](win95::Winsock&) {}, 0x0000, win95::kWsaVerNotSupported, 0x0101, 0x0101},
      {"a failing start-up", [](win95::Winsock& w) { w.FailStartup(win95::kWsaSysNotReady); }, 0x0101,
       win95::kWsaSysNotReady, 0xcccc, 0xcccc},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testpc::LauncherPc machine;
    c.set(machine.pc.winsock());
    testpc::RunInLauncherProcess(machine.pc, machine.launcherPath, [&c, &machine] {
      const WinsockCalls calls(LoadLibraryA(kWinsockPath));
      win95::WSADATA data;
      std::memset(&data, 0xcc, sizeof(data));
      EXPECT_EQ(c.result, calls.startup(c.asked, &data));
      EXPECT_EQ(c.granted, data.wVersion);
      EXPECT_EQ(c.highest, data.wHighVersion);
      EXPECT_EQ(c.result == 0 ? 1 : 0, machine.pc.winsock().StartupCount()) << "only a granted start-up counts";
    });
    const win95::Winsock& winsock = machine.pc.winsock();
    ASSERT_EQ(1u, winsock.Startups().size());
    EXPECT_EQ(c.asked, winsock.Startups()[0].versionAsked);
    EXPECT_EQ(c.result, winsock.Startups()[0].result);
  }
}

TEST(Win95WinsockTest, ALookupAnswersOnTheClockWithTheErrorTheTestSet) {
  testpc::LauncherPc machine;
  win95::Winsock& winsock = machine.pc.winsock();
  winsock.AnswerLookups(4000, win95::kWsaHostNotFound);
  InProcess(machine, [&machine](const WinsockCalls& calls, HWND window) {
    StartUp(calls);
    char buffer[1024];
    const HANDLE lookup = calls.lookUp(window, kLookupDone, kHost, buffer, sizeof(buffer));
    ASSERT_NE(nullptr, lookup);
    // The look that finds nothing costs the last millisecond before the delay.
    machine.pc.clock().Advance(3998);
    EXPECT_FALSE(TakeCompletion(window)) << "not before its delay";
    machine.pc.clock().Advance(1);
    const std::optional<MSG> done = TakeCompletion(window);
    ASSERT_TRUE(done);
    EXPECT_EQ(reinterpret_cast<WPARAM>(lookup), done->wParam);
    EXPECT_EQ(MAKELPARAM(0, win95::kWsaHostNotFound), done->lParam);
    EXPECT_EQ(0, calls.cleanup());
  });
  ASSERT_EQ(1u, winsock.Lookups().size());
  const win95::WinsockLookup& lookup = winsock.Lookups()[0];
  EXPECT_NE(nullptr, lookup.handle);
  EXPECT_EQ(kHost, lookup.hostName);
  EXPECT_NE(nullptr, lookup.window);
  EXPECT_EQ(kLookupDone, lookup.message);
  EXPECT_EQ(1024, lookup.bufferLength);
  EXPECT_EQ(std::vector<int>{0}, winsock.Cleanups());
}

TEST(Win95WinsockTest, APcOnDialUpResolvesOnlyWhileAConnectionIsUp) {
  struct Case {
    const char* name;
    std::optional<RASCONNSTATE> connection;
    DWORD answeredAfter;
    int error;
  };
  const Case cases[] = {
      {"no connection: the host table", std::nullopt, win95::Winsock::kHostTableDelayMs, win95::kWsaHostNotFound},
      {"a connection still dialling", RASCS_Authenticate, win95::Winsock::kHostTableDelayMs,
       win95::kWsaHostNotFound},
      {"a connection that is up", RASCS_Connected, 700, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testpc::LauncherPc machine;
    machine.pc.winsock().AnswerLookupsWhileDialledUp(700);
    if (c.connection) machine.pc.ras().AddConnection("Interramp", *c.connection);
    InProcess(machine, [&machine, &c](const WinsockCalls& calls, HWND window) {
      StartUp(calls);
      char buffer[1024];
      const HANDLE lookup = calls.lookUp(window, kLookupDone, kHost, buffer, sizeof(buffer));
      ASSERT_NE(nullptr, lookup);
      machine.pc.clock().Advance(c.answeredAfter);
      const std::optional<MSG> done = TakeCompletion(window);
      ASSERT_TRUE(done);
      EXPECT_EQ(c.error, HIWORD(done->lParam));
      EXPECT_EQ(0, calls.cleanup());
    });
  }
}

TEST(Win95WinsockTest, ALookupThatNeverAnswersStaysCancellable) {
  testpc::LauncherPc machine;
  win95::Winsock& winsock = machine.pc.winsock();
  winsock.NeverAnswer();
  InProcess(machine, [&machine](const WinsockCalls& calls, HWND window) {
    StartUp(calls);
    char buffer[1024];
    const HANDLE lookup = calls.lookUp(window, kLookupDone, kHost, buffer, sizeof(buffer));
    ASSERT_NE(nullptr, lookup);
    machine.pc.clock().Advance(60 * 60 * 1000);
    EXPECT_FALSE(TakeCompletion(window));
    EXPECT_EQ(0, calls.cancel(lookup));
    EXPECT_EQ(0, calls.cleanup());
  });
  ASSERT_EQ(1u, winsock.Cancels().size());
  EXPECT_EQ(winsock.Lookups()[0].handle, winsock.Cancels()[0].handle);
  EXPECT_EQ(0, winsock.Cancels()[0].result);
}

TEST(Win95WinsockTest, WinsockEndsWithTheProcessThatStartedIt) {
  testpc::LauncherPc machine;
  win95::Winsock& winsock = machine.pc.winsock();
  winsock.AnswerLookups(5000, 0);
  InProcess(machine, [](const WinsockCalls& calls, HWND window) {
    StartUp(calls);
    char buffer[1024];
    ASSERT_NE(nullptr, calls.lookUp(window, kLookupDone, kHost, buffer, sizeof(buffer)));
  });
  // The lookup's buffer went with the process: its answer must not come.
  machine.pc.clock().Advance(10000);
  EXPECT_EQ(0, winsock.StartupCount());
  InProcess(machine, [](const WinsockCalls& calls, HWND) { EXPECT_EQ(win95::kSocketError, calls.cleanup()); });
}

TEST(Win95WinsockTest, APendingLookupEndsSilentlyUnlessCancelsStopNothing) {
  struct Case {
    const char* name;
    bool cancelsStopNothing;
    bool byCleanup;  // the last WSACleanup ends it, not WSACancelAsyncRequest
  };
  const Case cases[] = {
      {"cancelled on Windows 95", false, false},
      {"the last cleanup on Windows 95", false, true},
      {"cancelled, late completion as under Wine", true, false},
      {"the last cleanup, late completion as under Wine", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testpc::LauncherPc machine;
    machine.pc.winsock().AnswerLookups(2000, 0);
    if (c.cancelsStopNothing) machine.pc.winsock().AnswerCancelledLookups();
    InProcess(machine, [&c, &machine](const WinsockCalls& calls, HWND window) {
      StartUp(calls);
      char buffer[1024];
      std::memset(buffer, '#', sizeof(buffer));
      const HANDLE lookup = calls.lookUp(window, kLookupDone, kHost, buffer, sizeof(buffer));
      machine.pc.clock().Advance(1000);
      if (c.byCleanup) {
        EXPECT_EQ(0, calls.cleanup());
      } else {
        EXPECT_EQ(0, calls.cancel(lookup));
      }
      machine.pc.clock().Advance(5000);
      const std::optional<MSG> done = TakeCompletion(window);
      EXPECT_EQ(c.cancelsStopNothing, done.has_value());
      EXPECT_EQ(c.cancelsStopNothing, buffer[0] != '#') << "the host entry is written with the message only";
      if (done) {
        EXPECT_EQ(reinterpret_cast<WPARAM>(lookup), done->wParam);
        EXPECT_EQ(0, HIWORD(done->lParam));
      }
      if (!c.byCleanup) calls.cleanup();
    });
  }
}

TEST(Win95WinsockTest, OnlyAPendingLookupCanBeCancelled) {
  testpc::LauncherPc machine;
  win95::Winsock& winsock = machine.pc.winsock();
  winsock.AnswerLookups(10, 0);
  InProcess(machine, [&machine](const WinsockCalls& calls, HWND window) {
    StartUp(calls);
    char buffer[1024];
    const HANDLE first = calls.lookUp(window, kLookupDone, kHost, buffer, sizeof(buffer));
    const HANDLE second = calls.lookUp(window, kLookupDone, kHost, buffer, sizeof(buffer));
    EXPECT_NE(first, second);
    EXPECT_EQ(0, calls.cancel(second));
    machine.pc.clock().Advance(10);
    ASSERT_TRUE(TakeCompletion(window));
    EXPECT_FALSE(TakeCompletion(window)) << "the cancelled lookup posts nothing";

    struct Case {
      const char* name;
      HANDLE handle;
      DWORD error;
    };
    const Case cases[] = {
        {"completed", first, win95::kWsaEalready},
        {"cancelled before", second, win95::kWsaEinval},
        {"unknown", reinterpret_cast<HANDLE>(static_cast<uintptr_t>(0x1234)), win95::kWsaEinval},
    };
    for (const Case& c : cases) {
      SetLastError(0xdeadbeef);
      EXPECT_EQ(win95::kSocketError, calls.cancel(c.handle)) << c.name;
      EXPECT_EQ(c.error, GetLastError()) << c.name;
    }
    EXPECT_EQ(0, calls.cleanup());
  });
}

TEST(Win95WinsockTest, ALookupCallThatFailsGivesNoHandle) {
  testpc::LauncherPc machine;
  win95::Winsock& winsock = machine.pc.winsock();
  winsock.FailLookupCall();
  InProcess(machine, [&machine](const WinsockCalls& calls, HWND window) {
    StartUp(calls);
    char buffer[1024];
    SetLastError(0xdeadbeef);
    EXPECT_EQ(nullptr, calls.lookUp(window, kLookupDone, kHost, buffer, sizeof(buffer)));
    EXPECT_EQ(DWORD{win95::kWsaEnobufs}, GetLastError());
    machine.pc.clock().Advance(60 * 1000);
    EXPECT_FALSE(TakeCompletion(window));
    EXPECT_EQ(0, calls.cleanup());
  });
  ASSERT_EQ(1u, winsock.Lookups().size());
  EXPECT_EQ(nullptr, winsock.Lookups()[0].handle);
  EXPECT_EQ(kHost, winsock.Lookups()[0].hostName);
}

TEST(Win95WinsockTest, TheLibraryCanBeMissingOrLackAFunction) {
  testpc::LauncherPc machine;
  win95::Winsock& winsock = machine.pc.winsock();
  winsock.Remove();
  testpc::RunInLauncherProcess(machine.pc, machine.launcherPath, [] {
    EXPECT_EQ(nullptr, LoadLibraryA(kWinsockPath));
    EXPECT_EQ(nullptr, LoadLibraryA("wsock32.dll"));
  });

  winsock.ProvideWithout("WSACancelAsyncRequest");
  testpc::RunInLauncherProcess(machine.pc, machine.launcherPath, [] {
    const HMODULE module = LoadLibraryA(kWinsockPath);
    ASSERT_NE(nullptr, module);
    EXPECT_EQ(module, LoadLibraryA("WSOCK32")) << "the bare name finds the same library";
    for (const char* name : {"WSAStartup", "WSACleanup", "WSAAsyncGetHostByName"}) {
      EXPECT_NE(nullptr, GetProcAddress(module, name)) << name;
    }
    EXPECT_EQ(nullptr, GetProcAddress(module, "WSACancelAsyncRequest"));
    FreeLibrary(module);
    FreeLibrary(module);
  });
}

}  // namespace
