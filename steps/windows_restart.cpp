#include "steps/windows_restart.h"

#include <windows.h>

#include "common/message_table.h"
#include "framework/framework.h"

int RestartWindows() {
  // The restart closes every program without asking it: only a user who has
  // seen the warning to close them first is restarted. A warning that could
  // not be shown leaves the restart to the user, as a refused one does.
  const bool warned = AfxMessageBox(MessageText(kMsgRestartWarning), MB_OK) != 0;
  const BOOL accepted = warned && ExitWindowsEx(EWX_REBOOT | EWX_FORCE, 0);
  if (!accepted) MessageBoxA(nullptr, MessageText(kMsgRestartFailed), nullptr, MB_OK);
  return accepted;
}
