// The stand-in modem wizard, the process that the stand-in control panel
// hands "MODEM.CPL,,ADD" to: it records how it was started and shows the
// dialog "Install New Modem" (window class "#32770"). OK registers the
// modem under the next free number of the modem class key,
// HKEY_LOCAL_MACHINE\System\CurrentControlSet\Services\Class\Modem\NNNN,
// with its "Model" and "Reset" texts, and exits with 0; Cancel exits with 2
// and registers nothing. A failed registry write exits with its Win32 code.
#include <windows.h>

#include <cstdio>

#include "common/registry_text.h"
#include "common/run_log.h"
#include "modemwiz/wizard_resources.h"

namespace {

constexpr char kModemClassKey[] = "System\\CurrentControlSet\\Services\\Class\\Modem";
constexpr char kModel[] = "Standard Modem";
constexpr char kResetCommand[] = "ATZ<cr>";
constexpr int kCancelledExitCode = 2;
constexpr DWORD kMostModems = 10000;

bool ModemKeyExists(const char* path) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

LONG RegisterModem() {
  char path[sizeof(kModemClassKey) + 8];
  for (DWORD number = 0; number < kMostModems; ++number) {
    std::snprintf(path, sizeof(path), "%s\\%04lu", kModemClassKey, static_cast<unsigned long>(number));
    if (ModemKeyExists(path)) continue;
    const LONG result = testbed::WriteMachineText(path, "Model", kModel);
    return result != ERROR_SUCCESS ? result : testbed::WriteMachineText(path, "Reset", kResetCommand);
  }
  return ERROR_NO_MORE_ITEMS;
}

INT_PTR CALLBACK WizardProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(dialog, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

}  // namespace

int main() {
  testbed::RecordThisRun();
  const INT_PTR answer = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_INSTALL_NEW_MODEM), nullptr, WizardProc, 0);
  if (answer != IDOK) return kCancelledExitCode;
  return static_cast<int>(RegisterModem());
}
