// MessageBoxA: a modal box of the dialog class with the text, the buttons of
// its style and the caption ("Error" when none is given). Its owner is
// disabled while it is up; the person at the PC answers it (User) while its
// own modal loop dispatches the thread's other messages.
#include <string>
#include <vector>

#include "clock.h"
#include "controls.h"
#include "desktop.h"
#include "faults.h"
#include "modal_loop.h"
#include "pc.h"
#include "screen.h"
#include "user.h"

namespace {

using win95::CurrentDesktop;

constexpr int kTextId = 0xFFFF;

struct ButtonText {
  int id;
  const char* text;
};

const std::vector<ButtonText>& ButtonsOf(UINT type) {
  static const std::vector<ButtonText> kOk = {{IDOK, "OK"}};
  static const std::vector<ButtonText> kOkCancel = {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
  static const std::vector<ButtonText> kAbortRetryIgnore = {
      {IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
  static const std::vector<ButtonText> kYesNoCancel = {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
  static const std::vector<ButtonText> kYesNo = {{IDYES, "&Yes"}, {IDNO, "&No"}};
  static const std::vector<ButtonText> kRetryCancel = {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return kOkCancel;
    case MB_ABORTRETRYIGNORE: return kAbortRetryIgnore;
    case MB_YESNOCANCEL: return kYesNoCancel;
    case MB_YESNO: return kYesNo;
    case MB_RETRYCANCEL: return kRetryCancel;
    default: return kOk;
  }
}

// A button ends the box with its id. Escape and the close box mean Cancel,
// which a box with OK alone takes as OK and a box without Cancel ignores.
INT_PTR CALLBACK MessageBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM) {
  if (message != WM_COMMAND) return FALSE;
  const int id = LOWORD(wParam);
  if (GetDlgItem(box, id)) {
    EndDialog(box, id);
  } else if (id == IDCANCEL && GetDlgItem(box, IDOK) && !GetDlgItem(box, IDYES) && !GetDlgItem(box, IDRETRY)) {
    EndDialog(box, IDOK);
  }
  return TRUE;
}

HWND CreateBox(HWND owner, const std::string& text, const std::string& caption, UINT type) {
  win95::Desktop& desktop = CurrentDesktop();
  win95::WindowCreation wanted;
  wanted.className = "#32770";
  wanted.proc = DefDlgProcA;
  wanted.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  wanted.exStyle = WS_EX_DLGMODALFRAME | ((type & MB_SYSTEMMODAL) ? WS_EX_TOPMOST : 0);
  wanted.text = caption;
  wanted.parent = owner;
  wanted.rect = RECT{170, 180, 470, 300};
  wanted.dialog = true;
  const HWND box = desktop.CreateWindowFrom(std::move(wanted));
  win95::DialogState& state = *desktop.windows().Find(box)->dialog;
  state.proc = MessageBoxProc;
  state.messageBox = true;

  win95::WindowCreation label;
  label.className = "Static";
  label.proc = win95::StaticProc;
  label.style = WS_CHILD | WS_VISIBLE | SS_LEFT;
  label.text = text;
  label.parent = box;
  label.id = kTextId;
  label.rect = RECT{10, 10, 290, 60};
  desktop.CreateWindowFrom(std::move(label));

  const std::vector<ButtonText>& buttons = ButtonsOf(type);
  const size_t defaultIndex = ((type & 0x300u) >> 8) < buttons.size() ? (type & 0x300u) >> 8 : 0;
  for (size_t i = 0; i < buttons.size(); ++i) {
    win95::WindowCreation button;
    button.className = "Button";
    button.proc = win95::ButtonProc;
    button.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == defaultIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    button.text = buttons[i].text;
    button.parent = box;
    button.id = buttons[i].id;
    const int left = 10 + static_cast<int>(i) * 90;
    button.rect = RECT{left, 70, left + 80, 93};
    desktop.CreateWindowFrom(std::move(button));
  }
  state.defaultId = buttons[defaultIndex].id;
  return box;
}

}  // namespace

int WINAPI MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType) {
  if (win95::Pc::Current().faults().Fails(win95::Fault::kMessageBox, "MessageBoxA", lpCaption ? lpCaption : "")) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
  }
  win95::Desktop& desktop = CurrentDesktop();
  if (hWnd && !IsWindow(hWnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  const HWND owner = hWnd ? desktop.windows().Root(hWnd) : nullptr;
  win95::MessageBoxRecord record;
  record.text = lpText ? lpText : "";
  record.caption = lpCaption ? lpCaption : "Error";
  record.style = uType;
  record.owner = owner;
  record.ownerCaption = owner ? desktop.windows().Find(owner)->text : "";
  record.shownAt = desktop.pc().clock().Now();
  const size_t recorded = desktop.pc().screen().AddMessageBox(record);

  const HWND box = CreateBox(owner, record.text, record.caption, uType);
  const bool disableOwner = owner && IsWindowEnabled(owner);
  if (disableOwner) EnableWindow(owner, FALSE);
  // EndDialog enables the owner again before the box goes, so that the owner
  // takes activation back from it.
  desktop.windows().Find(box)->dialog->ownerDisabled = disableOwner;
  ShowWindow(box, SW_SHOWNORMAL);
  SetFocus(GetDlgItem(box, desktop.windows().Find(box)->dialog->defaultId));
  std::vector<int> buttons;
  for (const ButtonText& button : ButtonsOf(uType)) buttons.push_back(button.id);
  desktop.pc().user().MessageBoxShown(box, record.caption, buttons);

  win95::RunModalLoop(box);
  const win95::Window* window = desktop.windows().Find(box);
  // A box that WM_QUIT took down gives its default button.
  const int answer = !window ? 0
                     : window->dialog->ended ? static_cast<int>(window->dialog->result)
                                             : window->dialog->defaultId;
  win95::CloseModal(box, owner, disableOwner);
  desktop.pc().screen().Answered(recorded, answer);
  return answer;
}
