// The message loop of a modal dialog or message box.
#ifndef WIN95_MODAL_LOOP_H
#define WIN95_MODAL_LOOP_H

#include <windows.h>

namespace win95 {

// Takes every message of the thread, passing it through IsDialogMessage of
// `dialog`, until the dialog is marked as ended (EndDialog) or destroyed;
// when nothing waits the PC idles. The first time the queue is empty a dialog
// that is still hidden is shown (once: a dialog that hides itself later stays
// hidden). WM_QUIT ends the loop at once, unmarked, and is posted again for
// the loop outside.
void RunModalLoop(HWND dialog);

// After the loop: the owner that was disabled for the dialog (`ownerDisabled`)
// is enabled again, unless EndDialog did so already, and then the dialog is
// destroyed; so the owner can take activation back as the dialog goes.
void CloseModal(HWND dialog, HWND owner, bool ownerDisabled);

}  // namespace win95

#endif  // WIN95_MODAL_LOOP_H
