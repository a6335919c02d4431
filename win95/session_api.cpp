// The Win32 session call of the host build, answered by the current PC.
#include <windows.h>

#include "faults.h"
#include "pc.h"
#include "session.h"

BOOL WINAPI ExitWindowsEx(UINT uFlags, DWORD dwReserved) {
  win95::Pc& pc = win95::Pc::Current();
  if (pc.faults().Fails(win95::Fault::kRestart, "ExitWindowsEx")) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return FALSE;
  }
  return pc.session().ExitWindows(uFlags, dwReserved);
}
