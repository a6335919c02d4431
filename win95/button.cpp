// The button class: push buttons, default push buttons, check boxes. A click
// (the mouse button pressed and released on it, or BM_CLICK) ticks or unticks
// an automatic check box first and then tells the parent (BN_CLICKED).
#include "controls.h"

namespace win95 {
namespace {

struct ButtonState : ControlState {
  int check = BST_UNCHECKED;
  bool pressed = false;
};

LONG TypeOf(HWND button) { return CurrentDesktop().windows().Find(button)->style & BS_TYPEMASK; }

bool IsCheckBox(LONG type) {
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON ||
         type == BS_3STATE || type == BS_AUTO3STATE;
}

LRESULT DialogCodeOf(LONG type) {
  if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
  if (type == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
  if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) return DLGC_BUTTON | DLGC_RADIOBUTTON;
  if (type == BS_GROUPBOX) return DLGC_STATIC;
  return DLGC_BUTTON;
}

void Release(HWND button) {
  ButtonState& state = ControlStateOf<ButtonState>(button);
  if (!state.pressed) return;
  state.pressed = false;
  const LONG type = TypeOf(button);
  if (type == BS_AUTOCHECKBOX) state.check = state.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
  if (type == BS_AUTORADIOBUTTON) state.check = BST_CHECKED;
  NotifyParent(button, BN_CLICKED);
}

}  // namespace

LRESULT CALLBACK ButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      ControlStateOf<ButtonState>(button);
      return 0;
    case BM_GETCHECK:
      return ControlStateOf<ButtonState>(button).check;
    case BM_SETCHECK:
      if (IsCheckBox(TypeOf(button))) ControlStateOf<ButtonState>(button).check = static_cast<int>(wParam);
      return 0;
    case BM_SETSTYLE: {
      Window* window = CurrentDesktop().windows().Find(button);
      window->style = (window->style & ~0xFFFF) | (static_cast<LONG>(wParam) & 0xFFFF);
      return 0;
    }
    case BM_CLICK:
      SendMessageA(button, WM_LBUTTONDOWN, 0, 0);
      SendMessageA(button, WM_LBUTTONUP, 0, 0);
      return 0;
    case WM_LBUTTONDOWN:
      ControlStateOf<ButtonState>(button).pressed = true;
      if (TypeOf(button) != BS_GROUPBOX) SetFocus(button);
      return 0;
    case WM_LBUTTONUP:
      Release(button);
      return 0;
    case WM_GETDLGCODE:
      return DialogCodeOf(TypeOf(button));
    default:
      return DefWindowProcA(button, message, wParam, lParam);
  }
}

}  // namespace win95
