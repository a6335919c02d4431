// The Win32 process, module and time calls of the host build, answered by the
// current PC.
#include <windows.h>

#include <string>

#include "clock.h"
#include "faults.h"
#include "mutexes.h"
#include "pc.h"
#include "process_end.h"
#include "programs.h"

using win95::Pc;

BOOL WINAPI CreateProcessA(LPCSTR lpApplicationName, LPSTR lpCommandLine, LPSECURITY_ATTRIBUTES,
                           LPSECURITY_ATTRIBUTES, BOOL bInheritHandles, DWORD dwCreationFlags, LPVOID lpEnvironment,
                           LPCSTR lpCurrentDirectory, LPSTARTUPINFOA lpStartupInfo,
                           LPPROCESS_INFORMATION lpProcessInformation) {
  const char* const program = lpCommandLine ? lpCommandLine : lpApplicationName ? lpApplicationName : "";
  if (Pc::Current().faults().Fails(win95::Fault::kProcessStart, "CreateProcessA", program)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return FALSE;
  }
  return Pc::Current().programs().CreateProcess(lpApplicationName, lpCommandLine, bInheritHandles, dwCreationFlags,
                                                lpEnvironment, lpCurrentDirectory, lpStartupInfo,
                                                lpProcessInformation);
}

BOOL WINAPI GetExitCodeProcess(HANDLE hProcess, LPDWORD lpExitCode) {
  return Pc::Current().programs().ExitCode(hProcess, lpExitCode);
}

// A process that has gone by the time it is opened fails the way a failed
// open does on Windows 95.
HANDLE WINAPI OpenProcess(DWORD, BOOL, DWORD dwProcessId) {
  if (Pc::Current().faults().Fails(win95::Fault::kProcessStart, "OpenProcess", std::to_string(dwProcessId))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return Pc::Current().programs().Open(dwProcessId);
}

BOOL WINAPI CloseHandle(HANDLE hObject) {
  if (Pc::Current().mutexes().Close(hObject)) return TRUE;
  return Pc::Current().programs().Close(hObject);
}

DWORD WINAPI WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds) {
  return Pc::Current().programs().Wait(&hHandle, 1, dwMilliseconds, std::nullopt);
}

// Waiting for all the handles at once is not modelled: the launcher never
// asks for it.
DWORD WINAPI MsgWaitForMultipleObjects(DWORD nCount, const HANDLE* pHandles, BOOL fWaitAll, DWORD dwMilliseconds,
                                       DWORD dwWakeMask) {
  if (fWaitAll) throw win95::Stuck("MsgWaitForMultipleObjects with fWaitAll is not modelled");
  return Pc::Current().programs().Wait(pHandles, nCount, dwMilliseconds, dwWakeMask);
}

void WINAPI ExitProcess(UINT uExitCode) {
  throw win95::ProcessEnd{static_cast<int>(uExitCode), false};
}

DWORD WINAPI GetCurrentProcessId() {
  return Pc::Current().programs().CurrentProcessId();
}

DWORD WINAPI GetCurrentThreadId() {
  return win95::Programs::ThreadOf(Pc::Current().programs().CurrentProcessId());
}

LPSTR WINAPI GetCommandLineA() {
  return Pc::Current().programs().CommandLine();
}

DWORD WINAPI GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize) {
  return Pc::Current().programs().ModuleFileName(hModule, lpFilename, nSize);
}

HMODULE WINAPI GetModuleHandleA(LPCSTR lpModuleName) {
  return Pc::Current().programs().ModuleHandle(lpModuleName);
}

DWORD WINAPI GetTickCount() {
  return Pc::Current().clock().Now();
}

// Even Sleep(0) costs a millisecond of virtual time, so that a loop that
// polls with it moves the clock on and ends.
void WINAPI Sleep(DWORD dwMilliseconds) {
  if (dwMilliseconds == INFINITE) throw win95::Stuck("Sleep(INFINITE): the program sleeps for ever");
  Pc::Current().clock().Advance(dwMilliseconds == 0 ? 1 : dwMilliseconds);
}
