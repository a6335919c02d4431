// Dialling and hanging up through the RAS binding, over recording stand-ins
// for RAS's functions: a live connection to the entry adopted instead of a
// new dial, the dial parameters RAS receives, a refused dial, and the
// hang-up's bounded wait on the PC's clock.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "dialup/ras_api.h"
#include "res/resource.h"
#include "support/fake_ras.h"
#include "support/launcher_pc.h"
#include "support/uptime.h"
#include "win95/clock.h"

namespace {

using testras::FakeRas;
using testras::LiveConnection;

const HRASCONN kLine1 = reinterpret_cast<HRASCONN>(0x101);
const HRASCONN kLine2 = reinterpret_cast<HRASCONN>(0x102);
const HRASCONN kDialled = reinterpret_cast<HRASCONN>(0x5000);
constexpr DWORD kLineBusy = 602;  // ERROR_PORT_ALREADY_OPEN
constexpr DWORD kCannotHangUp = 668;

// The WM_USER messages the notify window was handed, in order.
std::vector<UINT>* g_dispatched = nullptr;

INT_PTR CALLBACK RecordUserMessages(HWND, UINT message, WPARAM, LPARAM) {
  if (message >= WM_USER && message < 0xC000 && g_dispatched != nullptr) g_dispatched->push_back(message);
  return FALSE;
}

// A launcher process with a binding over `fake` and a hidden window to be
// notified; `body` runs in it.
class RasDialTest : public ::testing::Test {
 protected:
  void Run(const std::function<void(CRasApi&, CWnd&)>& body) {
    testpc::RunInLauncherProcess(home_.pc, home_.launcherPath, [&] {
      g_dispatched = &dispatched_;
      CWnd window;
      window.Attach(
          CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_INSTALL), nullptr, RecordUserMessages, 0));
      ASSERT_NE(nullptr, window.GetSafeHwnd());
      event_ = RegisterWindowMessageA("RasDialEvent");
      CRasApi ras(fake_.Table());
      body(ras, window);
      posted_ = TakeEvents(window.GetSafeHwnd());
      DestroyWindow(window.Detach());
      g_dispatched = nullptr;
    });
  }

  // The RAS notifications waiting for `window`, as "state error".
  std::vector<std::string> TakeEvents(HWND window) const {
    std::vector<std::string> events;
    MSG msg;
    while (PeekMessageA(&msg, window, event_, event_, PM_REMOVE)) {
      events.push_back(std::to_string(msg.wParam) + " " + std::to_string(msg.lParam));
    }
    return events;
  }

  // The calls made, with the handle of those that take one.
  std::vector<std::string> Calls() const {
    std::vector<std::string> calls;
    for (const testras::RasCall& call : fake_.calls) {
      std::ostringstream line;
      line << call.function;
      if (call.connection != nullptr) line << " " << std::hex << reinterpret_cast<size_t>(call.connection);
      calls.push_back(line.str());
    }
    return calls;
  }

  testpc::LauncherPc home_;
  FakeRas fake_;
  UINT event_ = 0;
  std::vector<std::string> posted_;
  std::vector<UINT> dispatched_;
};

TEST_F(RasDialTest, ALiveConnectionToTheEntryIsAdoptedOrHungUp) {
  struct Case {
    const char* name;
    std::vector<LiveConnection> connections;
    DWORD enumResult;
    std::vector<std::string> calls;
    HRASCONN held;
    std::vector<std::string> posted;
  };
  const Case cases[] = {
      {"already connected",
       {{kLine1, "Work", RASCS_Connected}},
       0,
       {"RasEnumConnectionsA", "RasGetConnectStatusA 101"},
       kLine1,
       {"8192 0"}},
      {"the first still dialling, the second connected",
       {{kLine1, "Work", RASCS_Authenticate}, {kLine2, "Work", RASCS_Connected}},
       0,
       {"RasEnumConnectionsA", "RasGetConnectStatusA 101", "RasHangUpA 101", "RasGetConnectStatusA 102"},
       kLine2,
       {"8192 0"}},
      {"its state cannot be read",
       {{kLine1, "Work", RASCS_Connected, ERROR_INVALID_HANDLE}},
       0,
       {"RasEnumConnectionsA", "RasGetConnectStatusA 101", "RasHangUpA 101", "RasDialA"},
       kDialled,
       {}},
      {"other entries, one differing only in case",
       {{kLine1, "work", RASCS_Connected}, {kLine2, "Home", RASCS_Connected}},
       0,
       {"RasEnumConnectionsA", "RasDialA"},
       kDialled,
       {}},
      {"the connections cannot be listed",
       {{kLine1, "Work", RASCS_Connected}},
       ERROR_BUFFER_TOO_SMALL,
       {"RasEnumConnectionsA", "RasDialA"},
       kDialled,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake_.calls.clear();
    fake_.connections = c.connections;
    fake_.enumConnectionsResult = c.enumResult;
    Run([&](CRasApi& ras, CWnd& window) {
      EXPECT_EQ(1, ras.Dial("Work", "", "", window));
      EXPECT_EQ(c.held, ras.Connection());
      EXPECT_EQ(0u, ras.LastError());
    });
    EXPECT_EQ(Calls(), c.calls);
    EXPECT_EQ(posted_, c.posted);
    EXPECT_EQ(fake_.connectionsSizeGiven, 32 * sizeof(RASCONNA));
    EXPECT_EQ(fake_.connectionsDwSize, sizeof(RASCONNA));
    for (DWORD size : fake_.statusDwSizes) EXPECT_EQ(160u, size);
  }
}

TEST_F(RasDialTest, RasGetsTheEntryAndOnlyTheCredentialsGiven) {
  const std::string longText(300, 'x');
  struct Case {
    const char* name;
    std::string entry, userName, password;
    std::string expectedEntry, expectedUserName, expectedPassword;
  };
  const Case cases[] = {
      {"all given", "Work", "me", "secret", "Work", "me", "secret"},
      {"credentials empty", "Work", "", "", "Work", "", ""},
      {"only a password", "Work", "", "secret", "Work", "", "secret"},
      {"too long for RAS", longText, longText, longText, longText.substr(0, 256), longText.substr(0, 256),
       longText.substr(0, 256)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake_.dialParameters = RASDIALPARAMSA{};
    std::memset(&fake_.dialParameters, 0xA5, sizeof(fake_.dialParameters));
    HWND notified = nullptr;
    Run([&](CRasApi& ras, CWnd& window) {
      EXPECT_EQ(1, ras.Dial(c.entry.c_str(), c.userName.c_str(), c.password.c_str(), window));
      notified = window.GetSafeHwnd();
    });
    const RASDIALPARAMSA& given = fake_.dialParameters;
    EXPECT_EQ(1052u, given.dwSize);
    EXPECT_EQ(std::string(given.szEntryName), c.expectedEntry);
    EXPECT_EQ(std::string(given.szUserName), c.expectedUserName);
    EXPECT_EQ(std::string(given.szPassword), c.expectedPassword);
    // Everything else is zero: the fields not given, and the bytes after
    // each text.
    RASDIALPARAMSA expected;
    std::memset(&expected, 0, sizeof(expected));
    expected.dwSize = 1052;
    std::memcpy(expected.szEntryName, c.expectedEntry.data(), c.expectedEntry.size());
    std::memcpy(expected.szUserName, c.expectedUserName.data(), c.expectedUserName.size());
    std::memcpy(expected.szPassword, c.expectedPassword.data(), c.expectedPassword.size());
    EXPECT_EQ(0, std::memcmp(&expected, &given, sizeof(expected)));
    EXPECT_EQ(0xFFFFFFFFu, fake_.dialNotifierType);
    EXPECT_EQ(static_cast<LPVOID>(notified), fake_.dialNotifier);
    EXPECT_FALSE(fake_.phonebookNamed);
  }
}

TEST_F(RasDialTest, ARefusedDialHoldsNoConnection) {
  struct Case {
    const char* name;
    HRASCONN handedBack;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"with a handle", kDialled, {"RasEnumConnectionsA", "RasDialA", "RasHangUpA 5000"}},
      {"without a handle", nullptr, {"RasEnumConnectionsA", "RasDialA"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake_.calls.clear();
    fake_.dialResult = kLineBusy;
    fake_.dialHandle = c.handedBack;
    Run([&](CRasApi& ras, CWnd& window) {
      EXPECT_EQ(0, ras.Dial("Work", "me", "secret", window));
      EXPECT_EQ(kLineBusy, ras.LastError());
      EXPECT_EQ(nullptr, ras.Connection());
      EXPECT_EQ(1, ras.HangUp()) << "nothing left to hang up";
    });
    EXPECT_EQ(Calls(), c.calls);
    EXPECT_TRUE(posted_.empty());
  }
}

TEST_F(RasDialTest, HangUpWithoutAConnectionCallsNothing) {
  Run([](CRasApi& ras, CWnd&) {
    EXPECT_EQ(1, ras.HangUp());
    EXPECT_EQ(0u, ras.LastError());
  });
  EXPECT_TRUE(fake_.calls.empty());
}

TEST_F(RasDialTest, HangUpWaitsUpToThreeSecondsForTheConnectionToGo) {
  struct Case {
    const char* name;
    DWORD hangUpResult;
    int statusCallsUntilGone;
    DWORD statusResult;
    int result;
    DWORD lastError;
    HRASCONN held;
    DWORD minMs, maxMs;    // the wait on the PC's clock
    DWORD startTicks = 0;  // the PC's tick count as the launcher starts
  };
  const Case cases[] = {
      {"refused", kCannotHangUp, -1, 0, 0, kCannotHangUp, kDialled, 0, 0},
      {"gone at once", 0, 0, 0, 1, 0, nullptr, 0, 0},
      {"gone after three looks", 0, 3, 0, 1, 0, nullptr, 150, 153},
      {"never gone", 0, -1, 0, 0, 0, nullptr, 3001, 3100},
      {"never gone, on a PC up 49.7 days whose tick count wraps during the wait", 0, -1, 0, 0, 0, nullptr, 3001, 3100,
       testpc::WrapsAfter(1000)},
      {"its state cannot be read", 0, -1, ERROR_NOT_ENOUGH_MEMORY, 0, 0, nullptr, 3001, 3100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake_.hangUpResult = c.hangUpResult;
    fake_.statusCallsUntilGone = c.statusCallsUntilGone;
    fake_.statusResult = c.statusResult;
    fake_.statusCallsSinceHangUp = -1;
    home_.pc.clock().StartAt(c.startTicks);
    Run([&](CRasApi& ras, CWnd& window) {
      ASSERT_EQ(1, ras.Dial("Work", "", "", window));
      fake_.calls.clear();
      const DWORD start = GetTickCount();
      EXPECT_EQ(c.result, ras.HangUp());
      const DWORD waited = GetTickCount() - start;
      EXPECT_GE(waited, c.minMs);
      EXPECT_LE(waited, c.maxMs);
      EXPECT_EQ(c.lastError, ras.LastError());
      EXPECT_EQ(c.held, ras.Connection());
    });
    ASSERT_FALSE(fake_.calls.empty());
    EXPECT_EQ(fake_.calls[0].function, "RasHangUpA");
    EXPECT_EQ(fake_.calls[0].connection, kDialled);
    for (size_t i = 1; i < fake_.calls.size(); ++i) {
      EXPECT_EQ(fake_.calls[i].function, "RasGetConnectStatusA");
      if (i > 1) {
        // The pause, and the small cost the PC gives a look at the queue.
        const DWORD pass = fake_.calls[i].tick - fake_.calls[i - 1].tick;
        EXPECT_TRUE(pass >= 50 && pass <= 51) << "one look per 50 ms, not " << pass;
      }
    }
  }
}

TEST_F(RasDialTest, HangUpHandsOnOneMessagePerLook) {
  fake_.statusCallsUntilGone = 3;
  std::vector<size_t> handedOnAtEachLook;
  fake_.onStatus = [&] { handedOnAtEachLook.push_back(dispatched_.size()); };
  Run([&](CRasApi& ras, CWnd& window) {
    ASSERT_EQ(1, ras.Dial("Work", "", "", window));
    for (UINT i = 0; i < 5; ++i) window.PostMessage(WM_USER + i);
    EXPECT_EQ(1, ras.HangUp());
  });
  EXPECT_EQ(handedOnAtEachLook, (std::vector<size_t>{0, 1, 2, 3}));
  EXPECT_EQ(dispatched_, (std::vector<UINT>{WM_USER, WM_USER + 1, WM_USER + 2}));
}

TEST_F(RasDialTest, WhatRasSaysOfTheHeldConnection) {
  struct Case {
    const char* name;
    bool dialled;  // else no connection is held
    DWORD statusResult;
    RASCONNSTATE state;
    DWORD error;
    HeldConnection expected;
  };
  const Case cases[] = {
      {"none held", false, 0, RASCS_Connected, 0, HeldConnection::kNone},
      {"connected", true, 0, RASCS_Connected, 0, HeldConnection::kConnected},
      {"connected, with an error", true, 0, RASCS_Connected, 691, HeldConnection::kFailed},
      {"disconnected", true, 0, RASCS_Disconnected, 0, HeldConnection::kFailed},
      {"an error while dialling", true, 0, RASCS_ConnectDevice, 679, HeldConnection::kFailed},
      {"gone", true, ERROR_INVALID_HANDLE, RASCS_Connected, 0, HeldConnection::kFailed},
      {"still dialling", true, 0, RASCS_Authenticate, 0, HeldConnection::kUndecided},
      {"its state cannot be read", true, ERROR_NOT_ENOUGH_MEMORY, RASCS_Connected, 0, HeldConnection::kUndecided},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake_.statusResult = c.statusResult;
    fake_.statusState = c.state;
    fake_.statusError = c.error;
    fake_.statusDwSizes.clear();
    Run([&](CRasApi& ras, CWnd& window) {
      if (c.dialled) {
        ASSERT_EQ(1, ras.Dial("Work", "", "", window));
      }
      fake_.calls.clear();
      EXPECT_EQ(c.expected, ras.CheckConnection());
    });
    EXPECT_EQ(Calls(), c.dialled ? std::vector<std::string>{"RasGetConnectStatusA 5000"} : std::vector<std::string>{});
    for (DWORD size : fake_.statusDwSizes) EXPECT_EQ(160u, size);
  }
}

// A dial whose hang-up RAS refused is let go by the next dial, which hands
// RAS an empty handle, and hung up with the others when the dialog ends.
TEST_F(RasDialTest, EveryDialWhoseHangUpRasRefusedIsHungUpInTheEnd) {
  fake_.statusCallsUntilGone = 0;
  Run([&](CRasApi& ras, CWnd& window) {
    fake_.hangUpResult = kCannotHangUp;
    ASSERT_EQ(1, ras.Dial("Work", "", "", window));
    EXPECT_EQ(0, ras.HangUp());
    EXPECT_EQ(kDialled, ras.Connection()) << "a refused hang-up keeps it held";
    fake_.hangUpResult = 0;
    fake_.dialHandle = kLine2;
    ASSERT_EQ(1, ras.Dial("Work", "", "", window));
    EXPECT_EQ(nullptr, fake_.dialHandleGiven);
    EXPECT_EQ(kLine2, ras.Connection());
    fake_.calls.clear();
    ras.HangUpDialled(TRUE);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"RasHangUpA 5000", "RasGetConnectStatusA 5000"}));
    EXPECT_EQ(kLine2, ras.Connection()) << "kept";
    fake_.calls.clear();
    ras.HangUpDialled(FALSE);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"RasHangUpA 102", "RasGetConnectStatusA 102"}));
    EXPECT_EQ(nullptr, ras.Connection());
    fake_.calls.clear();
    ras.HangUpDialled(FALSE);
    EXPECT_TRUE(fake_.calls.empty()) << "each hang-up RAS took is done with";
  });
}

TEST_F(RasDialTest, SixteenDialsWhoseHangUpsRasRefusedAreKeptAndNoFurtherDialStarts) {
  fake_.hangUpResult = kCannotHangUp;
  Run([&](CRasApi& ras, CWnd& window) {
    for (UINT i = 0; i < kMostDialled; ++i) {
      fake_.dialHandle = reinterpret_cast<HRASCONN>(0x6000 + i);
      ASSERT_EQ(1, ras.Dial("Work", "", "", window));
      ASSERT_EQ(0, ras.HangUp());
    }
    fake_.calls.clear();
    EXPECT_EQ(0, ras.Dial("Work", "", "", window));
    EXPECT_EQ(kRasPortStillOpen, ras.LastError());
    EXPECT_EQ(nullptr, ras.Connection());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"RasEnumConnectionsA"})) << "no dial";
    fake_.hangUpResult = 0;
    fake_.statusCallsUntilGone = 0;
    fake_.calls.clear();
    ras.HangUpDialled(FALSE);
    size_t hungUp = 0;
    for (const testras::RasCall& call : fake_.calls) hungUp += call.function == "RasHangUpA" ? 1 : 0;
    EXPECT_EQ(kMostDialled, hungUp);
  });
}

// A quit request is one of the messages the wait takes; it is held while the
// wait goes on and posted again, with its code, once the hang-up returns.
TEST_F(RasDialTest, AQuitRequestMetInTheHangUpWaitIsPostedAgainAfterIt) {
  fake_.statusCallsUntilGone = 2;
  std::vector<bool> quitWaitingAtEachLook;
  fake_.onStatus = [&] {
    MSG message;
    quitWaitingAtEachLook.push_back(PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != FALSE);
  };
  MSG quit{};
  bool quitWaitingAfter = false;
  Run([&](CRasApi& ras, CWnd& window) {
    ASSERT_EQ(1, ras.Dial("Work", "", "", window));
    PostQuitMessage(6);
    EXPECT_EQ(1, ras.HangUp());
    quitWaitingAfter = PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
  });
  EXPECT_EQ(quitWaitingAtEachLook, (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(quitWaitingAfter);
  EXPECT_EQ(quit.wParam, 6u);
}

}  // namespace
