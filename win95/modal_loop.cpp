#include "modal_loop.h"

#include "desktop.h"
#include "pc.h"

namespace win95 {
namespace {

bool Ended(const Desktop& desktop, HWND dialog) {
  const Window* window = desktop.windows().Find(dialog);
  return !window || window->dialog->ended;
}

}  // namespace

void RunModalLoop(HWND dialog) {
  Desktop& desktop = CurrentDesktop();
  bool showChecked = false;
  while (!Ended(desktop, dialog)) {
    MSG msg;
    if (!desktop.Retrieve(&msg, nullptr, 0, 0, true)) {
      if (!showChecked) {
        showChecked = true;
        if (!IsWindowVisible(dialog)) ShowWindow(dialog, SW_SHOWNORMAL);
      } else {
        desktop.pc().Idle();
      }
      continue;
    }
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    if (!IsDialogMessageA(dialog, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
}

void CloseModal(HWND dialog, HWND owner, bool ownerDisabled) {
  Window* window = CurrentDesktop().windows().Find(dialog);
  if (!window || window->dialog->ownerDisabled) {
    if (window) window->dialog->ownerDisabled = false;
    if (ownerDisabled && IsWindow(owner)) EnableWindow(owner, TRUE);
  }
  if (IsWindow(dialog)) DestroyWindow(dialog);
}

}  // namespace win95
