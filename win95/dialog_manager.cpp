// The dialog manager: the window procedure of the dialog class, which hands
// each message to the dialog's DLGPROC first; IsDialogMessage's keyboard
// interface (Enter, Escape, Tab); and EndDialog.
#include "dialog_manager.h"

#include "controls.h"
#include "desktop.h"

namespace {

using win95::CurrentDesktop;
using win95::Window;

// Messages whose result is the DLGPROC's own return value, not DWLP_MSGRESULT.
bool ResultIsReturnValue(UINT message) {
  return message == WM_INITDIALOG || message == WM_QUERYDRAGICON || message == WM_COMPAREITEM ||
         message == WM_VKEYTOITEM || message == WM_CHARTOITEM ||
         (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC);
}

LRESULT DefaultDialogHandling(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = CurrentDesktop().windows().Find(dialog);
  switch (message) {
    case WM_CLOSE:
      // The close box means Cancel, whether or not the dialog has a Cancel button.
      PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                   reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
      return 0;
    case DM_GETDEFID:
      return window->dialog->defaultId ? MAKELONG(window->dialog->defaultId, DC_HASDEFID) : 0;
    case DM_SETDEFID:
      window->dialog->defaultId = static_cast<int>(wParam);
      return TRUE;
    default:
      return DefWindowProcA(dialog, message, wParam, lParam);
  }
}

UINT DialogCodeOf(HWND control) {
  return control ? static_cast<UINT>(SendMessageA(control, WM_GETDLGCODE, 0, 0)) : 0;
}

void Command(HWND dialog, int id) {
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// Enter: the focused default push button, else the dialog's default button
// when it is enabled (nothing when it is disabled).
void PressEnter(HWND dialog) {
  const HWND focus = GetFocus();
  if (focus && IsChild(dialog, focus) && (DialogCodeOf(focus) & DLGC_DEFPUSHBUTTON)) {
    Command(dialog, GetDlgCtrlID(focus));
    return;
  }
  const LRESULT defaultId = SendMessageA(dialog, DM_GETDEFID, 0, 0);
  if (HIWORD(defaultId) != DC_HASDEFID) {
    Command(dialog, IDOK);
    return;
  }
  const HWND button = GetDlgItem(dialog, LOWORD(defaultId));
  if (!button || IsWindowEnabled(button)) Command(dialog, LOWORD(defaultId));
}

// Tab: the next control after the focused one, round the dialog, that is a
// tab stop and can take the focus.
void MoveFocusForward(HWND dialog) {
  const std::vector<HWND> controls = CurrentDesktop().windows().Children(dialog);
  if (controls.empty()) return;
  size_t at = controls.size() - 1;
  for (size_t i = 0; i < controls.size(); ++i) {
    if (controls[i] == GetFocus()) at = i;
  }
  for (size_t step = 1; step <= controls.size(); ++step) {
    const HWND next = controls[(at + step) % controls.size()];
    if (win95::IsTabStop(next)) {
      SetFocus(next);
      if (DialogCodeOf(next) & DLGC_HASSETSEL) SendMessageA(next, EM_SETSEL, 0, -1);
      return;
    }
  }
}

}  // namespace

namespace win95 {

bool IsTabStop(HWND control) {
  const LONG style = static_cast<LONG>(GetWindowLongPtrA(control, GWL_STYLE));
  return (style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

HWND FirstTabStop(HWND dialog) {
  return CurrentDesktop().windows().FindChild(dialog, [](const Window& control) { return IsTabStop(control.handle); });
}

}  // namespace win95

LRESULT WINAPI DefDlgProcA(HWND hDlg, UINT Msg, WPARAM wParam, LPARAM lParam) {
  Window* window = CurrentDesktop().windows().Find(hDlg);
  if (!window || !window->dialog) return DefWindowProcA(hDlg, Msg, wParam, lParam);
  if (const DLGPROC proc = window->dialog->proc) {
    window->dialog->msgResult = 0;
    const INT_PTR handled = proc(hDlg, Msg, wParam, lParam);
    window = CurrentDesktop().windows().Find(hDlg);
    if (handled) {
      if (ResultIsReturnValue(Msg)) return handled;
      return window && window->dialog ? window->dialog->msgResult : 0;
    }
    if (!window) return 0;
  }
  return DefaultDialogHandling(hDlg, Msg, wParam, lParam);
}

BOOL WINAPI IsDialogMessageA(HWND hDlg, LPMSG lpMsg) {
  if (!IsWindow(hDlg) || (lpMsg->hwnd != hDlg && !IsChild(hDlg, lpMsg->hwnd))) return FALSE;
  if (lpMsg->message == WM_KEYDOWN) {
    const UINT code = DialogCodeOf(lpMsg->hwnd);
    switch (lpMsg->wParam) {
      case VK_TAB:
        if (code & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) break;
        MoveFocusForward(hDlg);
        return TRUE;
      case VK_RETURN:
        if (code & DLGC_WANTALLKEYS) break;
        PressEnter(hDlg);
        return TRUE;
      case VK_ESCAPE:
        if (code & DLGC_WANTALLKEYS) break;
        SendMessageA(hDlg, WM_COMMAND, IDCANCEL, reinterpret_cast<LPARAM>(GetDlgItem(hDlg, IDCANCEL)));
        return TRUE;
      default:
        break;
    }
  }
  TranslateMessage(lpMsg);
  DispatchMessageA(lpMsg);
  return TRUE;
}

// Only marks the dialog: its loop ends it when control comes back there. The
// owner that its modal loop disabled is enabled again and the dialog hidden
// at once, as Windows does.
BOOL WINAPI EndDialog(HWND hDlg, INT_PTR nResult) {
  Window* window = CurrentDesktop().windows().Find(hDlg);
  if (!window || !window->dialog) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  window->dialog->ended = true;
  window->dialog->result = nResult;
  if (window->dialog->ownerDisabled) {
    window->dialog->ownerDisabled = false;
    EnableWindow(window->owner, TRUE);
  }
  if (IsChild(hDlg, GetFocus())) SetFocus(hDlg);
  CurrentDesktop().SetVisible(hDlg, false, false);
  PostMessageA(hDlg, WM_NULL, 0, 0);
  return TRUE;
}
