// The Win32 functions of the message queue and of window procedures.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "clock.h"
#include "controls.h"
#include "desktop.h"
#include "faults.h"
#include "pc.h"
#include "user.h"

namespace {

using win95::CurrentDesktop;
using win95::Window;

// The character a key of the keyboard's unshifted layout types.
bool CharacterOfKey(WPARAM key, char* character) {
  if (key == VK_RETURN || key == VK_ESCAPE || key == VK_TAB || key == VK_SPACE || key == VK_BACK) {
    *character = static_cast<char>(key);
    return true;
  }
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) {
    *character = static_cast<char>(std::tolower(static_cast<int>(key)));
    return true;
  }
  return false;
}

}  // namespace

// A look into the queue that finds nothing costs a millisecond of the PC's
// time, as every call takes some on a real PC: what falls due meanwhile (a
// lookup's completion, a timer) is there when it looks once more, and polling
// loops come to an end.
BOOL WINAPI PeekMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg) {
  win95::Desktop& desktop = CurrentDesktop();
  const bool remove = (wRemoveMsg & PM_REMOVE) != 0;
  if (desktop.Retrieve(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, remove)) return TRUE;
  win95::Pc::Current().clock().Advance(1);
  return desktop.Retrieve(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, remove);
}

BOOL WINAPI GetMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax) {
  CurrentDesktop().WaitForMessage(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax);
  return lpMsg->message != WM_QUIT;
}

BOOL WINAPI TranslateMessage(const MSG* lpMsg) {
  if (lpMsg->message < WM_KEYDOWN || lpMsg->message > WM_KEYUP) return FALSE;
  char character = 0;
  if (lpMsg->message == WM_KEYDOWN && CharacterOfKey(lpMsg->wParam, &character)) {
    PostMessageA(lpMsg->hwnd, WM_CHAR, static_cast<unsigned char>(character), lpMsg->lParam);
  }
  return TRUE;
}

LRESULT WINAPI DispatchMessageA(const MSG* lpMsg) {
  if (lpMsg->message == WM_TIMER && lpMsg->lParam) {
    const TIMERPROC proc = reinterpret_cast<TIMERPROC>(lpMsg->lParam);
    proc(lpMsg->hwnd, WM_TIMER, lpMsg->wParam, GetTickCount());
    return 0;
  }
  if (!lpMsg->hwnd) return 0;
  win95::Desktop& desktop = CurrentDesktop();
  const Window* window = desktop.windows().Find(lpMsg->hwnd);
  if (!window) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  const LRESULT result = window->proc(lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam);
  // A procedure that never called BeginPaint is not asked to paint again and again.
  if (lpMsg->message == WM_PAINT) {
    if (Window* painted = desktop.windows().Find(lpMsg->hwnd)) painted->needsPaint = false;
  }
  return result;
}

BOOL WINAPI PostMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  win95::Desktop& desktop = CurrentDesktop();
  if (hWnd && !desktop.windows().Find(hWnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  // Another program's window gets the message in that program's queue.
  if (hWnd && desktop.windows().Find(hWnd)->foreign) return TRUE;
  MSG msg{};
  msg.hwnd = hWnd;
  msg.message = Msg;
  msg.wParam = wParam;
  msg.lParam = lParam;
  msg.time = desktop.pc().clock().Now();
  desktop.queue().Post(msg);
  return TRUE;
}

LRESULT WINAPI SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  const Window* window = CurrentDesktop().windows().Find(hWnd);
  if (!window) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  return window->proc(hWnd, Msg, wParam, lParam);
}

void WINAPI PostQuitMessage(int nExitCode) { CurrentDesktop().queue().PostQuit(nExitCode); }

UINT WINAPI RegisterWindowMessageA(LPCSTR lpString) {
  if (!lpString || !*lpString) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const UINT message = CurrentDesktop().RegisterMessage(lpString);
  if (message == 0) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  return message;
}

LRESULT WINAPI CallWindowProcA(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  return lpPrevWndFunc ? lpPrevWndFunc(hWnd, Msg, wParam, lParam) : 0;
}

LRESULT WINAPI DefWindowProcA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  win95::Desktop& desktop = CurrentDesktop();
  Window* window = desktop.windows().Find(hWnd);
  if (!window) return 0;
  switch (Msg) {
    case WM_NCCREATE:
      return TRUE;
    case WM_SETTEXT:
      window->text = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
      if (!desktop.IsVisible(hWnd)) return TRUE;
      win95::RecordWindowText(hWnd);
      if (!window->IsChild()) desktop.pc().user().WindowShown(hWnd);
      return TRUE;
    case WM_GETTEXT: {
      if (wParam == 0) return 0;
      const size_t count = std::min(window->text.size(), static_cast<size_t>(wParam) - 1);
      char* buffer = reinterpret_cast<char*>(lParam);
      std::memcpy(buffer, window->text.data(), count);
      buffer[count] = '\0';
      return static_cast<LRESULT>(count);
    }
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(window->text.size());
    case WM_CLOSE:
      DestroyWindow(hWnd);
      return 0;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_CLOSE) SendMessageA(hWnd, WM_CLOSE, 0, 0);
      return 0;
    case WM_PAINT:
      window->needsPaint = false;
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETICON: {
      HICON& slot = wParam == ICON_BIG ? window->bigIcon : window->smallIcon;
      const HICON previous = slot;
      slot = reinterpret_cast<HICON>(lParam);
      return reinterpret_cast<LRESULT>(previous);
    }
    case WM_GETICON:
      return reinterpret_cast<LRESULT>(wParam == ICON_BIG ? window->bigIcon : window->smallIcon);
    case WM_QUERYENDSESSION:
      return TRUE;
    default:
      return 0;
  }
}

UINT_PTR WINAPI SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc) {
  win95::Pc::Current().RequireOutermostRun("SetTimer");
  if (win95::Pc::Current().faults().Fails(win95::Fault::kTimer, "SetTimer", std::to_string(nIDEvent))) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
  }
  win95::Desktop& desktop = CurrentDesktop();
  if (hWnd && !desktop.windows().Find(hWnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  return desktop.timers().Set(hWnd, nIDEvent, uElapse, lpTimerFunc);
}

BOOL WINAPI KillTimer(HWND hWnd, UINT_PTR uIDEvent) {
  if (CurrentDesktop().timers().Kill(hWnd, uIDEvent)) return TRUE;
  SetLastError(ERROR_INVALID_PARAMETER);
  return FALSE;
}
