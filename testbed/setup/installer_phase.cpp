#include "setup/installer_phase.h"

#include "common/registry_text.h"

namespace setup {

const char kInstallerPhaseArgument[] = "--installer-phase";

namespace {

constexpr char kWindowClass[] = "PlaxiumSetupStandIn";
constexpr char kWindowTitle[] = "Plaxium Setup";
constexpr char kProgressText[] = "Installing the Plaxium software and the Plaxium game enabler...";
constexpr char kLauncherKey[] = "Software\\Orvex\\Plaxium\\Main\\PlaxiNow";
constexpr char kProductKey[] = "Software\\Orvex\\Plaxium\\Main";
constexpr char kInstalledVersion[] = "1.0";
constexpr UINT_PTR kShownTimer = 1;
constexpr int kWidth = 420;
constexpr int kHeight = 110;
constexpr int kTextHeight = 20;

// What the window's procedure reports back to RunInstallerPhase.
struct Outcome {
  LONG result = ERROR_SUCCESS;
};

LONG RecordInstalled() {
  const LONG result = testbed::WriteMachineText(kLauncherKey, "InstallSuccessful", "1");
  if (result != ERROR_SUCCESS) {
    return result;
  }
  return testbed::WriteMachineText(kProductKey, "Current Version", kInstalledVersion);
}

void AddProgressText(HWND window) {
  RECT client = {};
  GetClientRect(window, &client);
  HWND text = CreateWindowExA(0, "STATIC", kProgressText, WS_CHILD | WS_VISIBLE | SS_CENTER, 10,
                              (client.bottom - kTextHeight) / 2, client.right - 20, kTextHeight, window, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  SendMessageA(text, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE: {
      const auto* creation = reinterpret_cast<const CREATESTRUCTA*>(lParam);
      SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
      break;
    }
    case WM_CREATE:
      AddProgressText(window);
      SetTimer(window, kShownTimer, kShownMs, nullptr);
      return 0;
    case WM_TIMER:
      if (wParam == kShownTimer) {
        KillTimer(window, kShownTimer);
        reinterpret_cast<Outcome*>(GetWindowLongPtrA(window, GWLP_USERDATA))->result = RecordInstalled();
        DestroyWindow(window);
        return 0;
      }
      break;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND CreateSetupWindow(HINSTANCE instance, Outcome* outcome) {
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_WAIT);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kWindowClass;
  if (!RegisterClassA(&windowClass)) {
    return nullptr;
  }
  const int x = (GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2;
  return CreateWindowExA(0, kWindowClass, kWindowTitle, WS_OVERLAPPED | WS_CAPTION, x, y, kWidth, kHeight,
                         nullptr, nullptr, instance, outcome);
}

}  // namespace

int RunInstallerPhase(HINSTANCE instance) {
  Outcome outcome;
  HWND window = CreateSetupWindow(instance, &outcome);
  if (window == nullptr) {
    return static_cast<int>(GetLastError());
  }
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
  MSG message = {};
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(outcome.result);
}

}  // namespace setup
