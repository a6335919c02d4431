#include "app/single_instance.h"

#include <windows.h>

#include "common/message_table.h"
#include "res/product_settings.h"

namespace {

// The one name of every launcher's mutex, whatever its folder or drive.
constexpr char kLauncherMutexName[] = "PlaxiNow Installation Launcher";
// The class of Windows' dialogs and message boxes.
constexpr char kDialogClass[] = "#32770";

// Brings the running launcher's window that waits for the user to the
// front. What the launcher shows comes up over one of three windows that no
// other window owns, or is one of them: the main dialog, hidden most of the
// time, owns what the installation shows; the welcome dialog and the CD
// prompt come before it, and the CD prompt also comes up on its own while
// the main dialog is hidden. The first of them whose last active popup is
// shown is what waits. A launcher with nothing shown (it is still starting,
// or waits for a CD program's window) is left as it is, and so are the
// system check's boxes and that of a refused restart, which have no owner.
void BringRunningLauncherForward() {
  const char* const captions[] = {PLAXINOW_MAIN_DIALOG_CAPTION, PLAXINOW_WELCOME_CAPTION,
                                  MessageText(kMsgCaptionCdPrompt)};
  for (const char* caption : captions) {
    const HWND window = FindWindowA(kDialogClass, caption);
    if (window == nullptr) continue;
    const HWND waiting = GetLastActivePopup(window);
    if (IsWindowVisible(waiting)) {
      SetForegroundWindow(waiting);
      return;
    }
  }
}

}  // namespace

bool ClaimSingleInstance() {
  const HANDLE mutex = CreateMutexA(nullptr, FALSE, kLauncherMutexName);
  if (mutex == nullptr || GetLastError() != ERROR_ALREADY_EXISTS) return true;
  CloseHandle(mutex);
  BringRunningLauncherForward();
  return false;
}
