#include "steps/windows_restart.h"

#include <windows.h>

#include "framework/framework.h"

int RestartWindows() {
  AfxMessageBox("Your system will now reboot.  Exit all programs and then click 'OK'.", MB_OK);
  const BOOL accepted = ExitWindowsEx(EWX_REBOOT | EWX_FORCE, 0);
  if (!accepted) MessageBoxA(nullptr, "Error restarting Windows.  Please restart your computer.", nullptr, MB_OK);
  return accepted;
}
