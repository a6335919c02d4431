// The Win32 session call of the host build, answered by the current PC.
#include <windows.h>

#include "pc.h"
#include "session.h"

BOOL WINAPI ExitWindowsEx(UINT uFlags, DWORD dwReserved) {
  return win95::Pc::Current().session().ExitWindows(uFlags, dwReserved);
}
