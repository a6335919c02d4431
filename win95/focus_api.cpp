// Keyboard focus, the active window and the last active popup.
#include "desktop.h"
#include "dialog_manager.h"

namespace {

// A window that is disabled itself or inside a disabled parent cannot take the focus.
bool CanTakeFocus(const win95::WindowTable& windows, HWND handle) {
  for (const win95::Window* window = windows.Find(handle); window;
       window = window->IsChild() ? windows.Find(window->parent) : nullptr) {
    if (window->style & WS_DISABLED) return false;
  }
  return true;
}

}  // namespace

HWND WINAPI GetFocus() { return win95::CurrentDesktop().focus(); }

// Null, with the focus where it was, for a window that cannot take it.
HWND WINAPI SetFocus(HWND hWnd) {
  win95::Desktop& desktop = win95::CurrentDesktop();
  const HWND previous = desktop.focus();
  if (hWnd && !desktop.windows().Find(hWnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  if (hWnd && !CanTakeFocus(desktop.windows(), hWnd)) return nullptr;
  if (hWnd == previous) return previous;
  desktop.set_focus(hWnd);
  if (hWnd) desktop.set_active(desktop.windows().Root(hWnd));
  if (previous && desktop.windows().Find(previous)) {
    SendMessageA(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hWnd), 0);
  }
  if (hWnd && desktop.focus() == hWnd) SendMessageA(hWnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
  return previous;
}

HWND WINAPI GetActiveWindow() { return win95::CurrentDesktop().active(); }

// The window it owns, or it, that was active last, while that is still a
// window; else the window itself, even when it is gone (as Wine answers).
HWND WINAPI GetLastActivePopup(HWND hWnd) {
  const win95::WindowTable& windows = win95::CurrentDesktop().windows();
  const win95::Window* window = windows.Find(hWnd);
  return window && windows.Find(window->lastActive) ? window->lastActive : hWnd;
}

// The window becomes the active one. A dialog that gets activated gives the
// focus back to the control that had it last, or to its first tab stop when
// that one is gone or cannot take it, unless one of its controls has it already.
BOOL WINAPI SetForegroundWindow(HWND hWnd) {
  win95::Desktop& desktop = win95::CurrentDesktop();
  const HWND root = desktop.windows().Root(hWnd);
  if (!root) return FALSE;
  desktop.set_active(root);
  const win95::Window* window = desktop.windows().Find(root);
  const HWND focus = desktop.focus();
  if (!window->dialog || focus == root || desktop.windows().IsDescendant(root, focus)) return TRUE;
  const HWND last = window->lastFocus;
  if (desktop.windows().IsDescendant(root, last) && IsWindowVisible(last)) SetFocus(last);
  if (desktop.focus() != last || !last) {
    if (const HWND first = win95::FirstTabStop(root)) SetFocus(first);
  }
  return TRUE;
}
