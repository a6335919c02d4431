// System facts the program asks for (version, processor), the last-error
// value, debugger output and console control handlers.
#ifndef WIN95_SYSTEM_H
#define WIN95_SYSTEM_H

#include <windows.h>

#include <string>
#include <vector>

namespace win95 {

class Pc;

class System {
 public:
  explicit System(Pc& pc);

  // ---- Test interface.
  // GetVersion's answer; default 0xC0000004, Windows 95 (4.0, the high bit
  // set for the Windows 95 platform).
  void SetVersion(DWORD version) { version_ = version; }
  // GetSystemInfo's processor; default an Intel Pentium.
  void SetProcessor(WORD architecture, DWORD processorType);
  // Every OutputDebugStringA text, one entry per call, as given.
  const std::vector<std::string>& DebugOutput() const { return debugOutput_; }
  // Delivers a console control event the way Windows does: to the handlers
  // newest first until one returns TRUE. True when one took it.
  bool RaiseConsoleEvent(DWORD ctrlType);
  size_t ConsoleHandlerCount() const { return handlers_.size(); }

  // ---- The Win32 calls (system_api.cpp forwards to these).
  DWORD Version() const { return version_; }
  const SYSTEM_INFO& Info() const { return info_; }
  DWORD LastError() const { return lastError_; }
  void SetLastError(DWORD error) { lastError_ = error; }
  void AddDebugOutput(LPCSTR text);
  BOOL SetConsoleHandler(PHANDLER_ROUTINE handler, BOOL add);

 private:
  DWORD version_ = 0xC0000004u;
  SYSTEM_INFO info_{};
  DWORD lastError_ = ERROR_SUCCESS;
  std::vector<std::string> debugOutput_;
  std::vector<PHANDLER_ROUTINE> handlers_;  // oldest first
  bool ignoreCtrlC_ = false;
};

}  // namespace win95

#endif  // WIN95_SYSTEM_H
