// The Win32 functions that ask about and change windows.
#include <strings.h>

#include <algorithm>
#include <cstring>

#include "desktop.h"
#include "pc.h"
#include "programs.h"

namespace {

using win95::CurrentDesktop;
using win95::Window;

constexpr int kCaptionHeight = 18;

Window* WindowOrError(HWND handle) {
  Window* window = CurrentDesktop().windows().Find(handle);
  if (!window) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return window;
}

int FrameWidth(const Window& window) {
  if (window.style & WS_THICKFRAME) return 4;
  if ((window.style & WS_DLGFRAME) || (window.exStyle & WS_EX_DLGMODALFRAME)) return 3;
  if (window.style & WS_BORDER) return 1;
  return 0;
}

// Where the client area of a window starts on the screen.
POINT ClientOrigin(HWND handle) {
  const Window* window = CurrentDesktop().windows().Find(handle);
  POINT origin{window->rect.left + FrameWidth(*window), window->rect.top + FrameWidth(*window)};
  if ((window->style & WS_CAPTION) == WS_CAPTION) origin.y += kCaptionHeight;
  if (window->IsChild()) {
    const POINT parent = ClientOrigin(window->parent);
    origin.x += parent.x;
    origin.y += parent.y;
  }
  return origin;
}

size_t CopyText(const std::string& text, LPSTR buffer, int size) {
  if (size <= 0) return 0;
  const size_t count = std::min(text.size(), static_cast<size_t>(size) - 1);
  std::memcpy(buffer, text.data(), count);
  buffer[count] = '\0';
  return count;
}

// The dialog manager's bytes, at offsets 0, one and two LRESULTs.
LONG_PTR* DialogValue(Window& window, int index) {
  if (!window.dialog) return nullptr;
  if (index == DWLP_MSGRESULT) return &window.dialog->msgResult;
  if (index == DWLP_USER) return &window.dialog->user;
  return nullptr;
}

}  // namespace

BOOL WINAPI IsWindow(HWND hWnd) { return CurrentDesktop().windows().Find(hWnd) != nullptr; }

BOOL WINAPI IsWindowVisible(HWND hWnd) { return CurrentDesktop().IsVisible(hWnd); }

BOOL WINAPI IsWindowEnabled(HWND hWnd) {
  const Window* window = CurrentDesktop().windows().Find(hWnd);
  return window && !(window->style & WS_DISABLED);
}

BOOL WINAPI IsChild(HWND hWndParent, HWND hWnd) { return CurrentDesktop().windows().IsDescendant(hWndParent, hWnd); }

BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow) {
  Window* window = WindowOrError(hWnd);
  if (!window) return FALSE;
  const bool show = nCmdShow != SW_HIDE;
  const bool wasVisible = (window->style & WS_VISIBLE) != 0;
  if (wasVisible != show) SendMessageA(hWnd, WM_SHOWWINDOW, show, 0);
  if (!IsWindow(hWnd)) return wasVisible;
  const bool activate = nCmdShow != SW_SHOWNA && nCmdShow != SW_SHOWNOACTIVATE && nCmdShow != SW_SHOWMINNOACTIVE;
  CurrentDesktop().SetVisible(hWnd, show, activate);
  return wasVisible;
}

BOOL WINAPI EnableWindow(HWND hWnd, BOOL bEnable) {
  Window* window = WindowOrError(hWnd);
  if (!window) return FALSE;
  const bool wasDisabled = (window->style & WS_DISABLED) != 0;
  if (wasDisabled == !bEnable) return wasDisabled;
  if (bEnable) {
    window->style &= ~WS_DISABLED;
  } else {
    window->style |= WS_DISABLED;
    win95::Desktop& desktop = CurrentDesktop();
    if (desktop.focus() == hWnd || desktop.windows().IsDescendant(hWnd, desktop.focus())) SetFocus(nullptr);
  }
  SendMessageA(hWnd, WM_ENABLE, bEnable ? TRUE : FALSE, 0);
  return wasDisabled;
}

BOOL WINAPI DestroyWindow(HWND hWnd) { return CurrentDesktop().Destroy(hWnd); }

BOOL WINAPI SetWindowTextA(HWND hWnd, LPCSTR lpString) {
  Window* window = WindowOrError(hWnd);
  if (!window) return FALSE;
  if (window->foreign) return FALSE;
  return SendMessageA(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString)) != 0;
}

int WINAPI GetWindowTextA(HWND hWnd, LPSTR lpString, int nMaxCount) {
  if (nMaxCount > 0) lpString[0] = '\0';
  Window* window = WindowOrError(hWnd);
  if (!window || nMaxCount <= 0) return 0;
  // Another program's window is not asked: Windows reads its text itself.
  if (window->foreign) return static_cast<int>(CopyText(window->text, lpString, nMaxCount));
  return static_cast<int>(SendMessageA(hWnd, WM_GETTEXT, static_cast<WPARAM>(nMaxCount), reinterpret_cast<LPARAM>(lpString)));
}

int WINAPI GetWindowTextLengthA(HWND hWnd) {
  Window* window = WindowOrError(hWnd);
  if (!window) return 0;
  if (window->foreign) return static_cast<int>(window->text.size());
  return static_cast<int>(SendMessageA(hWnd, WM_GETTEXTLENGTH, 0, 0));
}

LONG_PTR WINAPI GetWindowLongPtrA(HWND hWnd, int nIndex) {
  Window* window = WindowOrError(hWnd);
  if (!window) return 0;
  switch (nIndex) {
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(window->proc);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(window->instance);
    case GWLP_ID: return window->id;
    case GWL_STYLE: return window->style;
    case GWL_EXSTYLE: return window->exStyle;
    case GWLP_USERDATA: return window->userData;
    default: break;
  }
  if (window->dialog && nIndex == DWLP_DLGPROC) return reinterpret_cast<LONG_PTR>(window->dialog->proc);
  if (LONG_PTR* value = DialogValue(*window, nIndex)) return *value;
  SetLastError(ERROR_INVALID_INDEX);
  return 0;
}

LONG_PTR WINAPI SetWindowLongPtrA(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
  Window* window = WindowOrError(hWnd);
  if (!window) return 0;
  const LONG_PTR previous = GetWindowLongPtrA(hWnd, nIndex);
  switch (nIndex) {
    case GWLP_WNDPROC: window->proc = reinterpret_cast<WNDPROC>(dwNewLong); return previous;
    case GWLP_HINSTANCE: window->instance = reinterpret_cast<HINSTANCE>(dwNewLong); return previous;
    case GWLP_ID: window->id = dwNewLong; return previous;
    case GWL_STYLE: window->style = static_cast<LONG>(dwNewLong); return previous;
    case GWL_EXSTYLE: window->exStyle = static_cast<LONG>(dwNewLong); return previous;
    case GWLP_USERDATA: window->userData = dwNewLong; return previous;
    default: break;
  }
  if (window->dialog && nIndex == DWLP_DLGPROC) {
    window->dialog->proc = reinterpret_cast<DLGPROC>(dwNewLong);
    return previous;
  }
  if (LONG_PTR* value = DialogValue(*window, nIndex)) {
    *value = dwNewLong;
    return previous;
  }
  SetLastError(ERROR_INVALID_INDEX);
  return 0;
}

// The 32-bit forms cannot hold the addresses of a 64-bit host, as on Win64.
LONG WINAPI GetWindowLongA(HWND hWnd, int nIndex) {
  if (nIndex == GWLP_WNDPROC || nIndex == GWLP_HINSTANCE || nIndex == DWLP_DLGPROC) {
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  return static_cast<LONG>(GetWindowLongPtrA(hWnd, nIndex));
}

LONG WINAPI SetWindowLongA(HWND hWnd, int nIndex, LONG dwNewLong) {
  if (nIndex == GWLP_WNDPROC || nIndex == GWLP_HINSTANCE || nIndex == DWLP_DLGPROC) {
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  return static_cast<LONG>(SetWindowLongPtrA(hWnd, nIndex, dwNewLong));
}

HWND WINAPI GetParent(HWND hWnd) {
  const Window* window = WindowOrError(hWnd);
  if (!window) return nullptr;
  if (window->IsChild()) return window->parent;
  return (window->style & WS_POPUP) ? window->owner : nullptr;
}

HWND WINAPI GetWindow(HWND hWnd, UINT uCmd) {
  const Window* window = WindowOrError(hWnd);
  if (!window) return nullptr;
  const win95::WindowTable& windows = CurrentDesktop().windows();
  if (uCmd == GW_OWNER) return window->IsChild() ? nullptr : window->owner;
  if (uCmd == GW_CHILD) {
    const std::vector<HWND> children = windows.Children(hWnd);
    return children.empty() ? nullptr : children.front();
  }
  const std::vector<HWND> siblings = window->IsChild() ? windows.Children(window->parent) : windows.TopLevel();
  const auto at = std::find(siblings.begin(), siblings.end(), hWnd);
  switch (uCmd) {
    case GW_HWNDFIRST: return siblings.front();
    case GW_HWNDLAST: return siblings.back();
    case GW_HWNDNEXT: return at + 1 == siblings.end() ? nullptr : *(at + 1);
    case GW_HWNDPREV: return at == siblings.begin() ? nullptr : *(at - 1);
    default: return nullptr;
  }
}

HWND WINAPI FindWindowA(LPCSTR lpClassName, LPCSTR lpWindowName) {
  return CurrentDesktop().windows().FindTopLevel([&](const Window& window) {
    return (!lpClassName || strcasecmp(window.className.c_str(), lpClassName) == 0) &&
           (!lpWindowName || strcasecmp(window.text.c_str(), lpWindowName) == 0);
  });
}

// A window belongs to the process that made it, a stand-in's to the process
// that opened it. A bad handle leaves the process id alone.
DWORD WINAPI GetWindowThreadProcessId(HWND hWnd, LPDWORD lpdwProcessId) {
  const Window* window = WindowOrError(hWnd);
  if (!window) return 0;
  if (lpdwProcessId != nullptr) *lpdwProcessId = window->processId;
  return win95::Programs::ThreadOf(window->processId);
}

BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect) {
  const Window* window = WindowOrError(hWnd);
  if (!window) return FALSE;
  *lpRect = window->rect;
  if (window->IsChild()) {
    const POINT origin = ClientOrigin(window->parent);
    lpRect->left += origin.x;
    lpRect->right += origin.x;
    lpRect->top += origin.y;
    lpRect->bottom += origin.y;
  }
  return TRUE;
}

BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect) {
  const Window* window = WindowOrError(hWnd);
  if (!window) return FALSE;
  int width = window->rect.right - window->rect.left - 2 * FrameWidth(*window);
  int height = window->rect.bottom - window->rect.top - 2 * FrameWidth(*window);
  if ((window->style & WS_CAPTION) == WS_CAPTION) height -= kCaptionHeight;
  *lpRect = RECT{0, 0, std::max(width, 0), std::max(height, 0)};
  return TRUE;
}

BOOL WINAPI MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint) {
  Window* window = WindowOrError(hWnd);
  if (!window) return FALSE;
  window->rect = RECT{X, Y, X + nWidth, Y + nHeight};
  SendMessageA(hWnd, WM_MOVE, 0, MAKELPARAM(X, Y));
  SendMessageA(hWnd, WM_SIZE, 0, MAKELPARAM(nWidth, nHeight));
  if (bRepaint) InvalidateRect(hWnd, nullptr, TRUE);
  return TRUE;
}
