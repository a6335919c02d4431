// The static class: a text that the program sets and the person reads. The
// screen records each text a static shows while it is visible.
#include "clock.h"
#include "controls.h"
#include "pc.h"
#include "screen.h"

namespace win95 {

void RecordStaticText(HWND control) {
  Desktop& desktop = CurrentDesktop();
  const Window* window = desktop.windows().Find(control);
  const Window* dialog = desktop.windows().Find(desktop.windows().Root(control));
  desktop.pc().screen().AddStaticText(StaticTextRecord{dialog->handle, dialog->text, static_cast<int>(window->id),
                                                       window->text, desktop.pc().clock().Now()});
}

LRESULT CALLBACK StaticProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETTEXT: {
      const LRESULT result = DefWindowProcA(control, message, wParam, lParam);
      if (CurrentDesktop().IsVisible(control)) RecordStaticText(control);
      return result;
    }
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    default:
      return DefWindowProcA(control, message, wParam, lParam);
  }
}

}  // namespace win95
