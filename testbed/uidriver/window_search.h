// Finding the windows a user would look at: a shown top-level window by its
// caption and class, and a control inside it by id or text.
#ifndef TESTBED_UIDRIVER_WINDOW_SEARCH_H
#define TESTBED_UIDRIVER_WINDOW_SEARCH_H

#include <windows.h>

#include <string>

namespace uidriver {

struct WindowName {
  std::string caption;
  std::string windowClass;  // empty: any class
};

// Waits up to timeoutMs for a visible top-level window with exactly this
// caption (and class). Returns it, or nullptr when none appeared in time.
HWND WaitForWindow(const WindowName& name, DWORD timeoutMs);

// Waits up to timeoutMs until no visible top-level window of that name is
// left. Returns false when one is still there at the end.
bool WaitForWindowGone(const WindowName& name, DWORD timeoutMs);

// The child control named by a decimal id, or else by its text (compared
// without the ampersands of mnemonics). nullptr when there is none.
HWND FindControl(HWND window, const std::string& control);

// The text of a window of another process, as WM_GETTEXT gives it (at most
// 4095 characters).
std::string TextOf(HWND window);

}  // namespace uidriver

#endif
