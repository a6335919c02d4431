// A stand-in for the seven RAS functions the launcher binds: plain functions
// with RAS's signatures that record every call and answer as the test sets.
// They reach the one FakeRas alive through a pointer it sets while it
// lives, since RAS's functions carry no context of their own. A test hands
// them to CRasApi as a table, or provides them as "rasapi32.dll" on the
// simulated PC.
#ifndef TESTS_HOST_SUPPORT_FAKE_RAS_H
#define TESTS_HOST_SUPPORT_FAKE_RAS_H

#include <ras.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "dialup/ras_api.h"
#include "win95/libraries.h"

namespace testras {

// The names "rasapi32.dll" exports the seven functions under, in the order
// the launcher binds them.
constexpr int kRasFunctionCount = 7;
extern const char* const kRasFunctionNames[kRasFunctionCount];

// One call, with what the launcher passed that the tests look at.
struct RasCall {
  std::string function;           // "RasDialA", ...
  HRASCONN connection = nullptr;  // RasHangUpA, RasGetConnectStatusA: the handle
  DWORD tick = 0;                 // GetTickCount when it was made
};

// A connection that RasEnumConnectionsA lists.
struct LiveConnection {
  HRASCONN handle;
  std::string entry;
  RASCONNSTATE state;  // what RasGetConnectStatusA reports for it
  DWORD statusResult = 0;
};

class FakeRas {
 public:
  FakeRas();
  ~FakeRas();
  FakeRas(const FakeRas&) = delete;
  FakeRas& operator=(const FakeRas&) = delete;

  // The seven functions as a table for CRasApi.
  RasFunctions Table() const;
  // The functions as a library's exports, `missing` left out.
  win95::Libraries::Functions Exports(const std::string& missing = "") const;
  // The names of the calls made so far, in order.
  std::vector<std::string> CallNames() const;

  // ---- How the calls answer.
  // RasDialA: the result, and the handle it stores (kept when null).
  DWORD dialResult = 0;
  HRASCONN dialHandle = reinterpret_cast<HRASCONN>(0x5000);
  DWORD hangUpResult = 0;
  // RasGetConnectStatusA for a handle RasEnumConnectionsA does not list:
  // the result and the state; after hangUpsUntilGone status calls that
  // follow a hang-up, ERROR_INVALID_HANDLE (never when negative).
  DWORD statusResult = 0;
  RASCONNSTATE statusState = RASCS_Connected;
  DWORD statusError = 0;  // its dwError
  int statusCallsUntilGone = -1;
  std::vector<LiveConnection> connections;
  DWORD enumConnectionsResult = 0;
  std::vector<std::string> entries;
  DWORD enumEntriesResult = 0;
  // RasGetEntryDialParamsA: the stored user name and password.
  DWORD entryParamsResult = 0;
  std::string storedUserName;
  std::string storedPassword;
  BOOL passwordReturned = TRUE;  // the flag; szPassword is filled either way
  DWORD editResult = 0;
  // Run inside each RasGetConnectStatusA call (to look at the thread's
  // messages during a wait).
  std::function<void()> onStatus;

  // ---- What the calls were given.
  std::vector<RasCall> calls;
  RASDIALPARAMSA dialParameters{};  // RasDialA's, as it received them
  HRASCONN dialHandleGiven = nullptr;  // what the caller's handle variable held
  DWORD dialNotifierType = 0;
  LPVOID dialNotifier = nullptr;
  RASDIALPARAMSA entryParamsAsked{};  // RasGetEntryDialParamsA's, as received
  DWORD connectionsSizeGiven = 0;     // RasEnumConnectionsA: buffer size and first dwSize
  DWORD connectionsDwSize = 0;
  DWORD entriesSizeGiven = 0;  // RasEnumEntriesA: buffer size and first dwSize
  DWORD entriesDwSize = 0;
  std::vector<DWORD> statusDwSizes;  // RasGetConnectStatusA: dwSize each time
  std::string editedEntry;
  HWND editOwner = nullptr;
  bool phonebookNamed = false;  // a call named a phonebook instead of the default one

  // Status calls since the last hang-up RAS accepted; -1 before the first.
  int statusCallsSinceHangUp = -1;
};

}  // namespace testras

#endif  // TESTS_HOST_SUPPORT_FAKE_RAS_H
