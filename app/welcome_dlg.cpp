#include "app/welcome_dlg.h"

#include "app/welcome_picture.h"
#include "common/process_values.h"
#include "common/text.h"
#include "res/resource.h"

namespace {

void InitWelcome(HWND window) {
  SetWindowLongA(window, GWL_STYLE, GetWindowLongA(window, GWL_STYLE) & ~WS_SYSMENU);
  SendMessageA(GetDlgItem(window, IDC_DONT_SHOW), BM_SETCHECK, static_cast<WPARAM>(ParseDecimal(g_process.szWelcomeChoice)),
               0);
  CreateWelcomePalette();
}

void StoreWelcomeChoice(HWND window) {
  const LRESULT checked = SendMessageA(GetDlgItem(window, IDC_DONT_SHOW), BM_GETCHECK, 0, 0);
  _itoa(static_cast<int>(checked), g_process.szWelcomeChoice, 10);
}

}  // namespace

INT_PTR CALLBACK WelcomeDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      InitWelcome(window);
      return FALSE;
    case WM_PAINT:
      PaintWelcomePicture(window);
      return 0;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
          DeleteWelcomePalette();
          EndDialog(window, LOWORD(wParam));
          break;
        case IDC_DONT_SHOW:
          StoreWelcomeChoice(window);
          break;
      }
      return 0;
    case WM_CLOSE:
      DeleteWelcomePalette();
      return FALSE;
  }
  return FALSE;
}
