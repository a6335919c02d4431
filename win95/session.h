// The Windows session on the PC: ExitWindowsEx, which a test lets Windows
// accept or refuse, and the log-on after a restart, which runs the commands
// left under HKEY_CURRENT_USER's RunOnce key.
//
// An accepted restart ends every program on the PC, the program under test
// included, before the call that asked for it returns: its process ends
// inside that call (a ProcessEnd thrown out of it), so nothing it meant to do
// afterwards happens. Without EWX_FORCE the program under test's windows are
// asked first (WM_QUERYENDSESSION, which one may refuse, then WM_ENDSESSION);
// with EWX_FORCE they are told nothing. Another program may restart Windows
// while the program under test waits for it: the program under test then
// ends inside its wait, after its windows were asked the same way.
#ifndef WIN95_SESSION_H
#define WIN95_SESSION_H

#include <windows.h>

#include <string>
#include <vector>

#include "pc.h"

namespace win95 {

// What the log-on runs once, below HKEY_CURRENT_USER.
constexpr const char kRunOnceKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";

// One ExitWindowsEx call of the program under test.
struct ExitRequest {
  UINT flags = 0;
  DWORD reserved = 0;
  BOOL result = FALSE;
};

class Session {
 public:
  explicit Session(Pc& pc);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // ---- Test interface.
  // From now on ExitWindowsEx fails with `error` as the last error; until
  // then (and after AcceptExits) Windows accepts it.
  void RefuseExits(DWORD error);
  void AcceptExits();
  const std::vector<ExitRequest>& ExitRequests() const { return requests_; }
  // Another program (a stand-in, from its behaviour or a clock event while it
  // runs) calls ExitWindowsEx with `flags`. FALSE when Windows stays up
  // (refused as the program under test's calls are refused, or by one of
  // its windows); when Windows goes down while the program under test runs,
  // the call does not return: that program ends inside the wait it is in.
  BOOL ExitWindowsOfAnotherProgram(UINT flags);
  // How many restarts Windows has gone through.
  int Restarts() const { return restarts_; }
  // The log-on after a restart (Pc::LogOn).
  std::vector<LogOnCommand> LogOn();
  // Every command the log-ons so far found, in the order they came to it.
  const std::vector<LogOnCommand>& LogOnCommands() const { return logOnCommands_; }

  // ---- The Win32 call (session_api.cpp forwards to it).
  BOOL ExitWindows(UINT flags, DWORD reserved);

  // ---- For the rest of the PC.
  // The program under test has ended (Pc::Run): true when Windows restarted
  // under it.
  bool TakeProgramEndedByRestart();

 private:
  // Whether Windows may go down for a call with `flags`: refused by the
  // test, or by a window of the program under test.
  bool ShutDownAllowed(UINT flags);
  bool WindowsAgreeToEnd();
  // Windows goes down: every program ends, the program under test by the
  // ProcessEnd thrown from here (once: what unwinds its stack is not ended
  // again).
  void ShutDown();
  LogOnCommand RunCommand(const std::string& valueName, const std::string& commandLine);

  Pc& pc_;
  bool refused_ = false;
  DWORD refusal_ = ERROR_SUCCESS;
  bool programEnded_ = false;
  int restarts_ = 0;
  std::vector<ExitRequest> requests_;
  std::vector<LogOnCommand> logOnCommands_;
};

}  // namespace win95

#endif  // WIN95_SESSION_H
