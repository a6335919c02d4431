// The Win32 calls for system facts, errors, debugger output and console
// control handlers of the host build, answered by the current PC.
#include <windows.h>

#include "pc.h"
#include "system.h"

using win95::Pc;

DWORD WINAPI GetVersion() {
  return Pc::Current().system().Version();
}

void WINAPI GetSystemInfo(LPSYSTEM_INFO lpSystemInfo) {
  *lpSystemInfo = Pc::Current().system().Info();
}

DWORD WINAPI GetLastError() {
  return Pc::Current().system().LastError();
}

void WINAPI SetLastError(DWORD dwErrCode) {
  Pc::Current().system().SetLastError(dwErrCode);
}

void WINAPI OutputDebugStringA(LPCSTR lpOutputString) {
  Pc::Current().system().AddDebugOutput(lpOutputString);
}

BOOL WINAPI SetConsoleCtrlHandler(PHANDLER_ROUTINE HandlerRoutine, BOOL Add) {
  return Pc::Current().system().SetConsoleHandler(HandlerRoutine, Add);
}
