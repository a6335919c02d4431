// The control panel's modem wizard: started by the control panel's full path,
// found by its window, and waited for through the process that shows that
// window (the control panel hands the wizard to another process and ends).
#include <windows.h>

#include "common/cd_programs.h"
#include "common/message_pump.h"
#include "common/scoped_handle.h"
#include "netdetect/modems.h"

namespace {

constexpr const char kWizardClass[] = "#32770";
constexpr const char kWizardTitle[] = "Install New Modem";
// The control panel takes a few seconds to show the wizard on a slow PC; a
// wizard that has not shown itself after this long (a title in another
// language, say) is not waited for.
constexpr DWORD kWizardSearchBoundMs = 30000;
constexpr DWORD kWizardSearchPauseMs = 100;

// The wizard's window, or null when it has not appeared within the bound.
// The launcher's windows keep answering meanwhile.
HWND FindWizardWindow() {
  MessagePump pump;
  const DWORD start = GetTickCount();
  for (;;) {
    const HWND window = FindWindowA(kWizardClass, kWizardTitle);
    if (window != nullptr) return window;
    if (GetTickCount() - start >= kWizardSearchBoundMs) return nullptr;
    pump.DispatchWaitingMessages();
    Sleep(kWizardSearchPauseMs);
  }
}

}  // namespace

int RunModemWizard() {
  OutputDebugStringA("Adding new modem to system");
  if (!StartModemWizard()) return 0;
  const HWND wizard = FindWizardWindow();
  if (wizard == nullptr) return 1;
  DWORD processId = 0;
  GetWindowThreadProcessId(wizard, &processId);
  const ScopedHandle process(OpenProcess(SYNCHRONIZE, FALSE, processId));
  WaitForProcessEnd(process.Get());
  return 1;
}
