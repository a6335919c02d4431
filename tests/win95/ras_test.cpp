// The simulated PC's Remote Access Service, which Wine does not have to
// compare with: the phonebook and its stored credentials, the sizes RAS
// checks, a dial's notifications on the clock (delivered as messages sent
// from another thread), refused dials, connections and how they go after a
// hang-up, the entry editor, and the library taken away or short of a
// function.
#include <gtest/gtest.h>

#include <windows.h>
#include <ras.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "res/resource.h"
#include "support/launcher_pc.h"
#include "win95/desktop.h"
#include "win95/remote_access.h"

namespace {

using win95::DialStep;
using win95::RasCall;

constexpr DWORD kLauncherEntries = 255;  // the launcher's buffer of entry names
// The connection list in the tests below has this many slots, so 32 connections fit and 33 must be
// refused.
constexpr DWORD kLauncherConnections = 32;

// The step through void (*)() keeps compilers from warning about a cast between unlike function
// types. A name the library lacks gives a null pointer.
template <typename Function>
Function Resolve(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// The seven calls as a program finds them in the loaded library.
struct RasCalls {
  // Each pointer takes its type from the declaration in ras.h, but its name is only a string, so a
  // misspelt one shows up as null at run time. The pointers are good only while the module stays
  // loaded, which InProcess sees to for the length of its body.
  explicit RasCalls(HMODULE module)
      : dial(Resolve<decltype(dial)>(module, "RasDialA")),
        hangUp(Resolve<decltype(hangUp)>(module, "RasHangUpA")),
        status(Resolve<decltype(status)>(module, "RasGetConnectStatusA")),
        enumConnections(Resolve<decltype(enumConnections)>(module, "RasEnumConnectionsA")),
        editEntry(Resolve<decltype(editEntry)>(module, "RasEditPhonebookEntryA")),
        dialParams(Resolve<decltype(dialParams)>(module, "RasGetEntryDialParamsA")),
        enumEntries(Resolve<decltype(enumEntries)>(module, "RasEnumEntriesA")) {}

  decltype(&RasDialA) dial;
  decltype(&RasHangUpA) hangUp;
  decltype(&RasGetConnectStatusA) status;
  decltype(&RasEnumConnectionsA) enumConnections;
  decltype(&RasEditPhonebookEntryA) editEntry;
  decltype(&RasGetEntryDialParamsA) dialParams;
  decltype(&RasEnumEntriesA) enumEntries;
};

// A notification as the window received it.
struct Notification {
  UINT message;
  WPARAM state;
  LPARAM error;
  DWORD at = 0;  // when it was delivered
  // The delivery time is left out, so a test can list the expected notifications without knowing
  // when they came. The test that cares about the time reads it separately.
  bool operator==(const Notification& other) const {
    return message == other.message && state == other.state && error == other.error;
  }
};

// The dialog procedure can capture nothing, so it collects here. InProcess empties the list before
// each run, since it outlives the simulated PC it was filled from.
std::vector<Notification> g_received;
UINT g_notificationMessage = 0;

// Googletest prints a notification through this when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Notification& n) {
  return out << "{message " << n.message << ", state " << n.state << ", error " << n.error << "}";
}

// The time is taken while the message is being handled, so it is that of the delivery and not of
// the sending. Returning FALSE leaves the message to the usual dialog handling. The test for 0
// keeps WM_NULL out while no notification number is set.
INT_PTR CALLBACK RecordNotifications(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == g_notificationMessage && message != 0) {
    g_received.push_back(Notification{message, wParam, lParam, GetTickCount()});
  }
  return FALSE;
}

// Runs `body` in a process of the launcher on `machine` that has loaded RAS
// and made a hidden dialog to receive the notifications of "RasDialEvent".
void InProcess(testpc::LauncherPc& machine, const std::function<void(const RasCalls&, HWND)>& body) {
  g_received.clear();
  // An ASSERT that fails in here leaves only this function. The code after InProcess in the test
  // still runs, so its checks must bear a body that stopped early.
  testpc::RunInLauncherProcess(machine.pc, machine.launcherPath, [&body] {
    const HMODULE module = LoadLibraryA("rasapi32.dll");
    ASSERT_NE(nullptr, module);
    g_notificationMessage = RegisterWindowMessageA("RasDialEvent");
    // When registration is refused, RAS notifies with the fixed number instead, and the recorder
    // must follow it. The number has to be settled before the dialog exists, because its procedure
    // compares against it from the first message on.
    if (g_notificationMessage == 0) g_notificationMessage = WM_RASDIALEVENT;
    const HWND window = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_INSTALL), nullptr,
                                           RecordNotifications, 0);
    ASSERT_NE(nullptr, window);
    body(RasCalls(module), window);
    // The window lives exactly as long as the body. A dial still under way at this point loses its
    // receiver, which one test below makes use of.
    DestroyWindow(window);
    FreeLibrary(module);
  });
}

// Looks at the queue as a message loop does, which delivers what was sent.
void LookAtQueue() {
  // PeekMessageA calls the window procedure itself for messages sent from another thread and does
  // not return them. One call is therefore enough to deliver a notification, even when the queue
  // holds nothing for the loop to dispatch.
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

// The size is the one RAS accepts; a test that wants it refused overwrites dwSize afterwards. The
// strings are copied without a length check, so each must fit its array with the terminator.
RASDIALPARAMSA DialParameters(const char* entry, const char* user = "", const char* password = "") {
  RASDIALPARAMSA parameters;
  std::memset(&parameters, 0, sizeof(parameters));
  parameters.dwSize = sizeof(parameters);
  std::strcpy(parameters.szEntryName, entry);
  std::strcpy(parameters.szUserName, user);
  std::strcpy(parameters.szPassword, password);
  return parameters;
}

// Dials `entry` with the notifications going to `window`; the handle RAS gave.
HRASCONN StartDial(const RasCalls& calls, HWND window, const char* entry) {
  // RasDialA writes the handle before any step of the dial has come. The checks are EXPECTs
  // because ASSERT cannot be used in a function that returns a value, so after a failed dial the
  // caller may get a null handle.
  RASDIALPARAMSA parameters = DialParameters(entry);
  HRASCONN connection = nullptr;
  EXPECT_EQ(0u, calls.dial(nullptr, nullptr, &parameters, RAS_NOTIFIER_WINDOW, window, &connection));
  EXPECT_NE(nullptr, connection);
  return connection;
}

// The state and error RasGetConnectStatusA reports, or its failure.
struct Status {
  // This is the outcome of the status call itself, while error below belongs to the dial. The
  // state and error mean something only when this is 0.
  DWORD result;
  RASCONNSTATE state;
  DWORD error;
};

// The structure is cleared first, so what a failing call does not write reads as zero. Another
// size can be passed to see the call refuse it.
Status StatusOf(const RasCalls& calls, HRASCONN connection, DWORD size = sizeof(RASCONNSTATUSA)) {
  RASCONNSTATUSA status;
  std::memset(&status, 0, sizeof(status));
  status.dwSize = size;
  const DWORD result = calls.status(connection, &status);
  return Status{result, status.rasconnstate, status.dwError};
}

// A password given with stored false is known to the phonebook but must not be handed back by
// RasGetEntryDialParamsA.
win95::PhonebookEntry Entry(const std::string& name, const std::string& user = "", const std::string& password = "",
                            bool stored = false) {
  return win95::PhonebookEntry{name, user, password, stored};
}

TEST(Win95RasTest, TheLibraryCanBeMissingOrLackAFunction) {
  const char* const functions[] = {"RasDialA",           "RasHangUpA",          "RasGetConnectStatusA",
                                   "RasEnumConnectionsA", "RasEditPhonebookEntryA", "RasGetEntryDialParamsA",
                                   "RasEnumEntriesA"};
  testpc::LauncherPc machine;
  win95::Ras& ras = machine.pc.ras();
  testpc::RunInLauncherProcess(machine.pc, machine.launcherPath, [&functions] {
    // The three processes in this test name the library in three ways: by full path, by file name,
    // and without the extension in capitals. Each stage has a process of its own, so that the
    // library is loaded afresh after every change.
    const HMODULE module = LoadLibraryA("C:\\WINDOWS\\SYSTEM\\rasapi32.dll");
    ASSERT_NE(nullptr, module);
    for (const char* name : functions) EXPECT_NE(nullptr, GetProcAddress(module, name)) << name;
    FreeLibrary(module);
  });

  ras.Remove();
  testpc::RunInLauncherProcess(machine.pc, machine.launcherPath, [] {
    // Clearing the error first makes sure that the value read afterwards comes from the failed
    // load.
    SetLastError(0);
    EXPECT_EQ(nullptr, LoadLibraryA("rasapi32.dll"));
    EXPECT_NE(0u, GetLastError());
  });

  // This brings back the library removed above, short of one function.
  ras.ProvideWithout("RasEnumEntriesA");
  testpc::RunInLauncherProcess(machine.pc, machine.launcherPath, [&functions] {
    const HMODULE module = LoadLibraryA("RASAPI32");
    ASSERT_NE(nullptr, module);
    for (const char* name : functions) {
      // The comparison works both ways: the function left out must be missing, and the others must
      // still be found.
      EXPECT_EQ(std::strcmp(name, "RasEnumEntriesA") != 0, GetProcAddress(module, name) != nullptr) << name;
    }
    FreeLibrary(module);
  });
}

TEST(Win95RasTest, EntriesAreListedInPhonebookOrderWhenTheyFit) {
  struct Case {
    const char* name;
    size_t entries;
    DWORD firstSize;
    bool reserved;
    DWORD result;
  };
  // 264 is the structure size RAS takes here. The limit is tried from both sides, with 255 entries
  // that fit and 256 that do not.
  const Case cases[] = {
      {"three entries", 3, 264, false, 0},
      {"an empty phonebook", 0, 264, false, 0},
      {"as many entries as fit", kLauncherEntries, 264, false, 0},
      {"one entry more than fits", kLauncherEntries + 1, 264, false, ERROR_BUFFER_TOO_SMALL},
      {"a later version's structure", 3, 532, false, ERROR_INVALID_SIZE},
      {"something reserved", 3, 264, true, ERROR_INVALID_PARAMETER},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testpc::LauncherPc machine;
    for (size_t i = 0; i < c.entries; ++i) {
      // The names are added counting down, for three entries "Provider 3", "Provider 2", "Provider
      // 1". A list sorted by name would come out the other way round and fail the check below.
      machine.pc.ras().AddEntry(Entry("Provider " + std::to_string(c.entries - i)));
    }
    InProcess(machine, [&c](const RasCalls& calls, HWND) {
      std::vector<RASENTRYNAMEA> names(kLauncherEntries);
      // The filling shows which structures the call wrote. It also leaves nonsense in each dwSize
      // but the first, so the successful cases show that only the first one has to be set.
      std::memset(names.data(), '#', names.size() * sizeof(RASENTRYNAMEA));
      names[0].dwSize = c.firstSize;
      // The size goes in as the bytes available and comes back as the bytes needed. With 256
      // entries it goes in as 255 * 264 = 67320 and comes back as 67584, along with the full
      // count, although the call fails.
      DWORD size = kLauncherEntries * sizeof(RASENTRYNAMEA);
      DWORD count = 0xcccc;
      EXPECT_EQ(c.result, calls.enumEntries(c.reserved ? "" : nullptr, nullptr, names.data(), &size, &count));
      // The two other failures are refused for their arguments, and nothing is asked of size and
      // count then.
      if (c.result == 0 || c.result == ERROR_BUFFER_TOO_SMALL) {
        EXPECT_EQ(c.entries * sizeof(RASENTRYNAMEA), size) << "the size needed";
        EXPECT_EQ(c.entries, count);
      }
      if (c.result != 0) {
        EXPECT_EQ('#', names[1].szEntryName[0]) << "nothing is written when the call fails";
        return;
      }
      for (size_t i = 0; i < c.entries; ++i) {
        EXPECT_EQ(sizeof(RASENTRYNAMEA), names[i].dwSize);
        EXPECT_EQ("Provider " + std::to_string(c.entries - i), names[i].szEntryName) << "in the phonebook's order";
      }
    });
    ASSERT_EQ(1u, machine.pc.ras().Calls().size());
    EXPECT_EQ(RasCall::Function::kEnumEntries, machine.pc.ras().Calls()[0].function);
    // The record keeps the buffer size as the program passed it, not the value written back over
    // it.
    EXPECT_EQ(kLauncherEntries * sizeof(RASENTRYNAMEA), machine.pc.ras().Calls()[0].bufferSize);
    EXPECT_EQ(c.result, machine.pc.ras().Calls()[0].result);
  }
}

TEST(Win95RasTest, DialParametersHoldTheStoredUserNameAndThePasswordOnlyWhenStored) {
  struct Case {
    const char* name;
    const char* entry;
    DWORD size;
    DWORD result;
    const char* userName;
    const char* password;
    BOOL passwordReturned;
  };
  // "#" and 7 are what the test puts in beforehand, so seeing them again means that a failed call
  // wrote nothing. 7 is neither TRUE nor FALSE and cannot be mistaken for an answer.
  const Case cases[] = {
      {"a stored password", "PSINet", 1052, 0, "pat", "secret", TRUE},
      {"the name in another letter case", "psinet", 1052, 0, "pat", "secret", TRUE},
      {"a password not stored", "Work", 1052, 0, "sam", "", FALSE},
      {"an entry without a user name", "Home", 1052, 0, "", "", FALSE},
      {"an unknown entry", "Nowhere", 1052, ERROR_CANNOT_FIND_PHONEBOOK_ENTRY, "#", "#", 7},
      {"a later version's structure", "PSINet", 1464, ERROR_INVALID_SIZE, "#", "#", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testpc::LauncherPc machine;
    machine.pc.ras().AddEntry(Entry("PSINet", "pat", "secret", true));
    machine.pc.ras().AddEntry(Entry("Work", "sam", "kept back", false));
    machine.pc.ras().AddEntry(Entry("Home"));
    InProcess(machine, [&c](const RasCalls& calls, HWND) {
      RASDIALPARAMSA parameters = DialParameters(c.entry, "#", "#");
      parameters.dwSize = c.size;
      BOOL passwordReturned = 7;
      EXPECT_EQ(c.result, calls.dialParams(nullptr, &parameters, &passwordReturned));
      EXPECT_STREQ(c.userName, parameters.szUserName);
      EXPECT_STREQ(c.password, parameters.szPassword);
      EXPECT_EQ(c.passwordReturned, passwordReturned);
    });
    const std::vector<RasCall> asked = machine.pc.ras().CallsOf(RasCall::Function::kGetEntryDialParams);
    ASSERT_EQ(1u, asked.size());
    // The record has the name as the program gave it, "psinet" in the second case, and not as the
    // phonebook spells it.
    EXPECT_EQ(c.entry, asked[0].entryName);
    EXPECT_FALSE(asked[0].phonebookGiven);
  }
}

// A dial's notifications come on the clock, each once the thread looks at its
// queue, and the next one counts its delay from the delivery of the one
// before; the connection follows the states and stays up once connected.
TEST(Win95RasTest, ADialSendsItsScriptToTheWindowWhenTheThreadLooksAtItsQueue) {
  for (bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "registration refused: WM_RASDIALEVENT" : "the registered message");
    testpc::LauncherPc machine;
    win95::Ras& ras = machine.pc.ras();
    // This has to come before InProcess, which registers the message itself.
    if (refused) machine.pc.desktop().RefuseMessageRegistration();
    ras.AddEntry(Entry("PSINet", "pat", "secret", true));
    // A step is its delay in milliseconds, the state it reports and an error code. The entry is
    // found in any letter case.
    ras.ScriptDial("psinet", {{300, RASCS_OpenPort, 0}, {200, RASCS_ConnectDevice, 0}, {100, RASCS_Connected, 0}});
    HWND notifyWindow = nullptr;
    HRASCONN dialled = nullptr;
    InProcess(machine, [&](const RasCalls& calls, HWND window) {
      notifyWindow = window;
      const UINT message = refused ? WM_RASDIALEVENT : RegisterWindowMessageA("RasDialEvent");
      // Registered messages lie from 0xC000 up. WM_RASDIALEVENT is above that too, so the check
      // holds in both passes.
      EXPECT_GE(message, 0xC000u);
      // The password differs from the stored "secret", so the record checked below shows that the
      // dial went out with what the program passed.
      RASDIALPARAMSA parameters = DialParameters("PSINet", "pat", "typed");
      HRASCONN connection = nullptr;
      const DWORD start = GetTickCount();
      ASSERT_EQ(0u, calls.dial(nullptr, nullptr, &parameters, RAS_NOTIFIER_WINDOW, window, &connection));
      ASSERT_NE(nullptr, connection);
      dialled = connection;
      // The connection is already in this state when the dial returns, 300 ms before the first
      // notification.
      EXPECT_EQ(RASCS_OpenPort, StatusOf(calls, connection).state);

      // By now 300 + 200 ms have long gone by, yet only the first step has been sent. The second
      // cannot start its delay until the first is delivered.
      machine.pc.clock().Advance(1000);
      EXPECT_TRUE(g_received.empty()) << "a sent message waits until the thread looks at its queue";
      LookAtQueue();
      ASSERT_EQ(1u, g_received.size());
      const DWORD delivered = g_received[0].at;
      EXPECT_EQ(start + 1000, delivered);
      // The next step comes 200 ms after the delivery, not after the sending.
      machine.pc.clock().Advance(delivered + 199 - GetTickCount());
      EXPECT_EQ(RASCS_OpenPort, StatusOf(calls, connection).state);
      machine.pc.clock().Advance(1);
      // The state changes when the step falls due, before its notification has been delivered by
      // the next look at the queue.
      EXPECT_EQ(RASCS_ConnectDevice, StatusOf(calls, connection).state);
      LookAtQueue();
      machine.pc.clock().Advance(100);
      LookAtQueue();
      const std::vector<Notification> expected = {
          {message, RASCS_OpenPort, 0}, {message, RASCS_ConnectDevice, 0}, {message, RASCS_Connected, 0}};
      EXPECT_EQ(expected, g_received);
      const Status status = StatusOf(calls, connection);
      EXPECT_EQ(0u, status.result);
      EXPECT_EQ(RASCS_Connected, status.state);
    });
    const std::vector<win95::RasConnection> connections = ras.Connections();
    ASSERT_EQ(1u, connections.size()) << "the connection stays up after the process";
    EXPECT_EQ(dialled, connections[0].handle);
    EXPECT_EQ("PSINet", connections[0].entryName);
    EXPECT_EQ(RASCS_Connected, connections[0].state);
    const std::vector<RasCall> dials = ras.CallsOf(RasCall::Function::kDial);
    ASSERT_EQ(1u, dials.size());
    EXPECT_EQ("PSINet", dials[0].entryName);
    EXPECT_EQ("pat", dials[0].userName);
    EXPECT_EQ("typed", dials[0].password);
    EXPECT_EQ(notifyWindow, dials[0].window);
    EXPECT_EQ(dialled, dials[0].connection);
    EXPECT_EQ(nullptr, dials[0].handleBefore);
  }
}

TEST(Win95RasTest, AnEntryWithoutAScriptGetsThrough) {
  testpc::LauncherPc machine;
  machine.pc.ras().AddEntry(Entry("Work"));
  InProcess(machine, [&machine](const RasCalls& calls, HWND window) {
    StartDial(calls, window, "Work");
    // There is one round for each of the seven states. Advancing seven steps at once would not do,
    // since each delay starts only when the notification before it has been delivered.
    for (int i = 0; i < 7; ++i) {
      machine.pc.clock().Advance(win95::Ras::kDefaultStepMs);
      LookAtQueue();
    }
    std::vector<WPARAM> states;
    for (const Notification& n : g_received) states.push_back(n.state);
    EXPECT_EQ((std::vector<WPARAM>{RASCS_OpenPort, RASCS_PortOpened, RASCS_ConnectDevice, RASCS_DeviceConnected,
                                   RASCS_Authenticate, RASCS_Authenticated, RASCS_Connected}),
              states);
  });
}

TEST(Win95RasTest, AStepWithAnErrorEndsTheDialAndNothingMayFollowIt) {
  testpc::LauncherPc machine;
  win95::Ras& ras = machine.pc.ras();
  ras.AddEntry(Entry("Work"));
  // The script is refused when it is set, not when it is dialled: a step may not follow Connected.
  EXPECT_THROW(ras.ScriptDial("Work", {{10, RASCS_Connected, 0}, {10, RASCS_Disconnected, 0}}),
               std::invalid_argument);
  ras.ScriptDial("Work", {{10, RASCS_OpenPort, 0}, {10, RASCS_ConnectDevice, 678}});
  InProcess(machine, [&machine](const RasCalls& calls, HWND window) {
    const HRASCONN connection = StartDial(calls, window, "Work");
    // Five rounds are more than the two steps need, so a notification after the failed step would
    // show up in the count.
    for (int i = 0; i < 5; ++i) {
      machine.pc.clock().Advance(10);
      LookAtQueue();
    }
    ASSERT_EQ(2u, g_received.size());
    EXPECT_EQ(WPARAM{RASCS_ConnectDevice}, g_received[1].state);
    EXPECT_EQ(678, g_received[1].error);
    const Status status = StatusOf(calls, connection);
    EXPECT_EQ(0u, status.result) << "the failed connection is there until it is hung up";
    EXPECT_EQ(RASCS_ConnectDevice, status.state);
    EXPECT_EQ(678u, status.error);
  });
}

TEST(Win95RasTest, ADialThatCannotStartSendsNothing) {
  struct Case {
    const char* name;
    const char* entry;
    DWORD size;
    std::function<void(win95::Ras&)> set;
    DWORD result;
    bool handleWritten;
  };
  const Case cases[] = {
      {"an unknown entry", "Nowhere", 1052, [](win95::Ras&) {}, ERROR_CANNOT_FIND_PHONEBOOK_ENTRY, false},
      {"a later version's structure", "Work", 1060, [](win95::Ras&) {}, ERROR_INVALID_SIZE, false},
      {"refused without a handle", "Work", 1052, [](win95::Ras& r) { r.RefuseDial("Work", 602, false); }, 602, false},
      {"refused with a handle", "Work", 1052, [](win95::Ras& r) { r.RefuseDial("WORK", 633, true); }, 633, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testpc::LauncherPc machine;
    win95::Ras& ras = machine.pc.ras();
    ras.AddEntry(Entry("Work"));
    c.set(ras);
    InProcess(machine, [&c, &machine](const RasCalls& calls, HWND window) {
      RASDIALPARAMSA parameters = DialParameters(c.entry);
      parameters.dwSize = c.size;
      // The marker is neither null nor a handle RAS gave, so writing either one counts as a
      // change. A case without a handle must leave 0x77 standing.
      const HRASCONN unset = reinterpret_cast<HRASCONN>(static_cast<uintptr_t>(0x77));
      HRASCONN connection = unset;
      EXPECT_EQ(c.result, calls.dial(nullptr, nullptr, &parameters, RAS_NOTIFIER_WINDOW, window, &connection));
      EXPECT_EQ(c.handleWritten, connection != unset);
      // A minute gives any notification that was wrongly scheduled the time to arrive.
      machine.pc.clock().Advance(60 * 1000);
      LookAtQueue();
      EXPECT_TRUE(g_received.empty());
      // Without a written handle, connection still holds the marker, and there is nothing to ask
      // the status of.
      if (!c.handleWritten) return;
      const Status failed = StatusOf(calls, connection);
      EXPECT_EQ(0u, failed.result) << "a handle written stays valid until it is hung up";
      EXPECT_EQ(c.result, failed.error);
    });
    // Nobody hangs up here, so a connection whose handle was written outlives the process,
    // although its dial was refused.
    EXPECT_EQ(c.handleWritten ? 1u : 0u, ras.Connections().size());
    ASSERT_EQ(1u, ras.CallsOf(RasCall::Function::kDial).size());
    EXPECT_EQ(c.result, ras.CallsOf(RasCall::Function::kDial)[0].result);
  }
}

TEST(Win95RasTest, AHungUpConnectionGoesAfterItsDelayOrNever) {
  struct Case {
    const char* name;
    std::function<void(win95::Ras&)> set;
    DWORD result;
    DWORD goesAfterMs;  // 0: it stays
  };
  const Case cases[] = {
      {"the usual delay", [](win95::Ras&) {}, 0, win95::Ras::kDefaultHangUpMs},
      {"a slow hang-up", [](win95::Ras& r) { r.EndHangUpsAfter(4000); }, 0, 4000},
      {"a connection that never goes", [](win95::Ras& r) { r.NeverEndHangUps(); }, 0, 0},
      {"a hang-up that fails", [](win95::Ras& r) { r.FailHangUps(668); }, 668, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testpc::LauncherPc machine;
    win95::Ras& ras = machine.pc.ras();
    // A second connection stands beside the one hung up, to show that the hang-up takes only its
    // own.
    const HRASCONN other = ras.AddConnection("Home", RASCS_Connected);
    const HRASCONN connection = ras.AddConnection("Work", RASCS_Connected);
    c.set(ras);
    InProcess(machine, [&](const RasCalls& calls, HWND) {
      // This is asked while the connection is still up, so the refusal can only come from the
      // size.
      EXPECT_EQ(DWORD{ERROR_INVALID_SIZE}, StatusOf(calls, connection, 164).result) << "a later version's structure";
      EXPECT_EQ(c.result, calls.hangUp(connection));
      const Status ending = StatusOf(calls, connection);
      EXPECT_EQ(0u, ending.result);
      // A hang-up that is accepted shows as Disconnected at once, while the handle goes on
      // answering until the delay is over. One that fails leaves the connection as it was.
      EXPECT_EQ(c.result == 0 ? RASCS_Disconnected : RASCS_Connected, ending.state);
      if (c.goesAfterMs == 0) {
        // An hour is far beyond the other cases' delays, so a connection still answering then
        // counts as staying.
        machine.pc.clock().Advance(60 * 60 * 1000);
        EXPECT_EQ(0u, StatusOf(calls, connection).result);
        return;
      }
      // The end is pinned to the millisecond: with a delay of 4000 the handle still answers at
      // 3999 and is invalid at 4000.
      machine.pc.clock().Advance(c.goesAfterMs - 1);
      EXPECT_EQ(0u, StatusOf(calls, connection).result);
      machine.pc.clock().Advance(1);
      EXPECT_EQ(DWORD{ERROR_INVALID_HANDLE}, StatusOf(calls, connection).result);
      EXPECT_EQ(DWORD{ERROR_INVALID_HANDLE}, calls.hangUp(connection));
      EXPECT_EQ(0u, StatusOf(calls, other).result) << "other connections stay";
    });
    EXPECT_EQ(c.goesAfterMs == 0 ? 2u : 1u, ras.Connections().size());
    // The first hang-up is the one to look at, because the cases whose connection goes hang up a
    // second time on the dead handle.
    EXPECT_EQ(connection, ras.CallsOf(RasCall::Function::kHangUp)[0].connection);
  }
}

TEST(Win95RasTest, AHangUpStopsADialButNotANotificationAlreadySent) {
  testpc::LauncherPc machine;
  machine.pc.ras().AddEntry(Entry("Work"));
  machine.pc.ras().ScriptDial("Work",
                              {{100, RASCS_OpenPort, 0}, {100, RASCS_PortOpened, 0}, {100, RASCS_ConnectDevice, 0}});
  InProcess(machine, [&machine](const RasCalls& calls, HWND window) {
    const HRASCONN connection = StartDial(calls, window, "Work");
    machine.pc.clock().Advance(100);
    LookAtQueue();
    // The second step falls due here and is sent, but the queue is not looked at before the
    // hang-up. Its message is therefore still waiting when the dial is stopped.
    machine.pc.clock().Advance(100);
    EXPECT_EQ(0u, calls.hangUp(connection));
    // The first round delivers the waiting PortOpened. The later ones give ConnectDevice, due 100
    // ms after a delivery, the time to come if the dial were still running.
    for (int i = 0; i < 3; ++i) {
      machine.pc.clock().Advance(100);
      LookAtQueue();
    }
    std::vector<WPARAM> states;
    for (const Notification& n : g_received) states.push_back(n.state);
    EXPECT_EQ((std::vector<WPARAM>{RASCS_OpenPort, RASCS_PortOpened}), states);
  });
}

TEST(Win95RasTest, ADialGoesOnWhenTheProcessThatWaitedForItsNotificationEnds) {
  testpc::LauncherPc machine;
  win95::Ras& ras = machine.pc.ras();
  ras.AddEntry(Entry("Work"));
  ras.ScriptDial("Work", {{100, RASCS_OpenPort, 0}, {100, RASCS_Connected, 0}});
  InProcess(machine, [&machine](const RasCalls& calls, HWND window) {
    StartDial(calls, window, "Work");
    // The first notification is sent now, and the process ends without looking at its queue.
    machine.pc.clock().Advance(100);
  });
  // The next delay normally counts from a delivery that can no longer happen. The end of the
  // process has to release the dial, or it would stay at OpenPort for good.
  machine.pc.clock().Advance(100);
  ASSERT_EQ(1u, ras.Connections().size());
  EXPECT_EQ(RASCS_Connected, ras.Connections()[0].state);
}

TEST(Win95RasTest, ConnectionsAreListedWhenTheyFit) {
  struct Case {
    const char* name;
    size_t connections;
    DWORD firstSize;
    DWORD result;
  };
  const Case cases[] = {
      {"two connections", 2, sizeof(RASCONNA), 0},
      {"none", 0, sizeof(RASCONNA), 0},
      {"as many as fit", kLauncherConnections, sizeof(RASCONNA), 0},
      {"one more than fits", kLauncherConnections + 1, sizeof(RASCONNA), ERROR_BUFFER_TOO_SMALL},
      {"a later version's structure", 2, sizeof(RASCONNA) + 4, ERROR_INVALID_SIZE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testpc::LauncherPc machine;
    std::vector<HRASCONN> handles;
    for (size_t i = 0; i < c.connections; ++i) {
      // Even numbers are still authenticating and odd ones connected, so the list must hold
      // connections in either state, each with its own.
      handles.push_back(machine.pc.ras().AddConnection("Entry " + std::to_string(i),
                                                       i % 2 ? RASCS_Connected : RASCS_Authenticate));
    }
    InProcess(machine, [&c, &handles](const RasCalls& calls, HWND) {
      std::vector<RASCONNA> list(kLauncherConnections);
      std::memset(list.data(), 0, list.size() * sizeof(RASCONNA));
      list[0].dwSize = c.firstSize;
      DWORD size = kLauncherConnections * sizeof(RASCONNA);
      DWORD count = 0xcccc;
      EXPECT_EQ(c.result, calls.enumConnections(list.data(), &size, &count));
      // A refused structure size says nothing about size and count, so they are checked only for
      // the list that fits and the one that is too long.
      if (c.result == ERROR_INVALID_SIZE) return;
      EXPECT_EQ(c.connections * sizeof(RASCONNA), size);
      EXPECT_EQ(c.connections, count);
      if (c.result != 0) {
        // The list was cleared beforehand, so a null handle in the first slot means that it was
        // not touched.
        EXPECT_EQ(nullptr, list[0].hrasconn) << "nothing is written when the list does not fit";
        return;
      }
      for (size_t i = 0; i < c.connections; ++i) {
        EXPECT_EQ(sizeof(RASCONNA), list[i].dwSize);
        EXPECT_EQ(handles[i], list[i].hrasconn);
        EXPECT_EQ("Entry " + std::to_string(i), list[i].szEntryName);
        // The handles in the list must be usable in other calls, not merely equal to those the
        // test was given.
        const Status status = StatusOf(calls, list[i].hrasconn);
        EXPECT_EQ(0u, status.result);
        EXPECT_EQ(i % 2 ? RASCS_Connected : RASCS_Authenticate, status.state);
      }
    });
  }
}

TEST(Win95RasTest, TheEntryEditorAnswersAsTheTestSets) {
  struct Case {
    const char* name;
    const char* entry;
    // 0 stands for an editor that does not refuse; any other value is the error it answers with.
    DWORD refusal;
    DWORD result;
  };
  const Case cases[] = {
      {"an entry that can be edited", "Work", 0, 0},
      {"an editor that refuses", "Work", 5, 5},
      {"an unknown entry", "Nowhere", 0, ERROR_CANNOT_FIND_PHONEBOOK_ENTRY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testpc::LauncherPc machine;
    machine.pc.ras().AddEntry(Entry("Work"));
    if (c.refusal != 0) machine.pc.ras().RefuseEdits(c.refusal);
    HWND owner = nullptr;
    InProcess(machine, [&c, &owner](const RasCalls& calls, HWND window) {
      // The window is destroyed before the record is checked, so only its handle value is kept for
      // the comparison.
      owner = window;
      EXPECT_EQ(c.result, calls.editEntry(window, nullptr, c.entry));
    });
    const std::vector<RasCall> edits = machine.pc.ras().CallsOf(RasCall::Function::kEditPhonebookEntry);
    ASSERT_EQ(1u, edits.size());
    EXPECT_EQ(owner, edits[0].window);
    // The call is recorded whatever its outcome, the unknown entry included.
    EXPECT_EQ(c.entry, edits[0].entryName);
    EXPECT_FALSE(edits[0].phonebookGiven);
  }
}

// The message RAS notifies with is the registered one for the whole session,
// whichever process registers it, until registration is refused.
TEST(Win95RasTest, ARegisteredMessageKeepsItsNumberForTheSession) {
  testpc::LauncherPc machine;
  UINT first = 0;
  testpc::RunInLauncherProcess(machine.pc, machine.launcherPath, [&first] {
    first = RegisterWindowMessageA("RasDialEvent");
  });
  testpc::RunInLauncherProcess(machine.pc, machine.launcherPath, [first] {
    // Another name must get another number; otherwise the next check would pass with one number
    // for everything.
    EXPECT_NE(first, RegisterWindowMessageA("PlaxiNow Other"));
    EXPECT_EQ(first, RegisterWindowMessageA("RASDIALEVENT")) << "a later process, another letter case";
  });
  // From here on even a name that already has its number gets 0, which is what sends a program to
  // WM_RASDIALEVENT.
  machine.pc.desktop().RefuseMessageRegistration();
  testpc::RunInLauncherProcess(machine.pc, machine.launcherPath, [] {
    SetLastError(0);
    EXPECT_EQ(0u, RegisterWindowMessageA("RasDialEvent"));
    EXPECT_NE(0u, GetLastError());
  });
}

}  // namespace
