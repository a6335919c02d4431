// What the dialog manager's focus rules share: which controls Tab stops at.
#ifndef WIN95_DIALOG_MANAGER_H
#define WIN95_DIALOG_MANAGER_H

#include <windows.h>

namespace win95 {

// A control that Tab can give the focus to: a tab stop, enabled, not hidden
// by its own style (its dialog may not be shown yet).
bool IsTabStop(HWND control);
// The first such control of `dialog`, in template order; null when none is.
HWND FirstTabStop(HWND dialog);

}  // namespace win95

#endif  // WIN95_DIALOG_MANAGER_H
