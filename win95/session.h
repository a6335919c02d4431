// The Windows session on the PC: ExitWindowsEx, which a test lets Windows
// accept or refuse, and the log-on after a restart, which runs the commands
// left under HKEY_CURRENT_USER's RunOnce key.
//
// An accepted restart ends every other program at once (their windows go
// without a message) and lets ExitWindowsEx return TRUE, as Windows 95 starts
// the shut-down and returns; the program under test ends where it next waits
// or sleeps, or when it returns by itself first. Without EWX_FORCE its
// windows are asked first (WM_QUERYENDSESSION, then WM_ENDSESSION); with
// EWX_FORCE they are told nothing.
#ifndef WIN95_SESSION_H
#define WIN95_SESSION_H

#include <windows.h>

#include <string>
#include <vector>

#include "pc.h"

namespace win95 {

// What the log-on runs once, below HKEY_CURRENT_USER.
constexpr const char kRunOnceKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";

// One ExitWindowsEx call.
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
  // How many restarts Windows has gone through.
  int Restarts() const { return restarts_; }
  // The log-on after a restart (Pc::LogOn).
  std::vector<LogOnCommand> LogOn();
  // Every command the log-ons so far found, in the order they came to it.
  const std::vector<LogOnCommand>& LogOnCommands() const { return logOnCommands_; }

  // ---- The Win32 call (session_api.cpp forwards to it).
  BOOL ExitWindows(UINT flags, DWORD reserved);

  // ---- For the rest of the PC.
  // Ends the program under test (throws ProcessEnd) while Windows shuts
  // down under it: called where it waits or sleeps. Only once, so that what
  // unwinds the program's stack is not ended again.
  void EndProgramIfShuttingDown();
  // The program under test has ended: a shut-down under way becomes the
  // restart. True when it did.
  bool FinishShutDown();

 private:
  bool WindowsAgreeToEnd();
  LogOnCommand RunCommand(const std::string& valueName, const std::string& commandLine);

  Pc& pc_;
  bool refused_ = false;
  DWORD refusal_ = ERROR_SUCCESS;
  bool shuttingDown_ = false;
  bool programEnded_ = false;
  int restarts_ = 0;
  std::vector<ExitRequest> requests_;
  std::vector<LogOnCommand> logOnCommands_;
};

}  // namespace win95

#endif  // WIN95_SESSION_H
