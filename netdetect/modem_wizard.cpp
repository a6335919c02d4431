// The control panel's modem wizard: started by the control panel's full path,
// found by its window, and waited for through the process that shows that
// window (the control panel hands the wizard to another process and ends).
#include <windows.h>

#include "common/files.h"
#include "common/message_pump.h"
#include "common/path_text.h"
#include "common/quoted_command.h"
#include "common/scoped_handle.h"
#include "netdetect/modems.h"

namespace {

constexpr const char kWizardArguments[] = "MODEM.CPL,,ADD";
constexpr const char kWizardClass[] = "#32770";
constexpr const char kWizardTitle[] = "Install New Modem";
// The control panel takes a few seconds to show the wizard on a slow PC; a
// wizard that has not shown itself after this long (a title in another
// language, say) is not waited for.
constexpr DWORD kWizardSearchBoundMs = 30000;
constexpr DWORD kWizardSearchPauseMs = 100;

// The control panel's full path: Windows 95 keeps it in the Windows
// directory, Wine in the system directory. False when neither holds it.
bool FindControlPanel(PathText& path) {
  char folder[MAX_PATH];
  const UINT windowsLength = GetWindowsDirectoryA(folder, sizeof(folder));
  if (windowsLength > 0 && windowsLength < sizeof(folder) && path.Format("%s\\CONTROL.EXE", folder) &&
      FileExists(path)) {
    return true;
  }
  const UINT systemLength = GetSystemDirectoryA(folder, sizeof(folder));
  return systemLength > 0 && systemLength < sizeof(folder) && path.Format("%s\\CONTROL.EXE", folder) &&
         FileExists(path);
}

bool StartControlPanel() {
  PathText program;
  char commandLine[MAX_PATH + sizeof(kWizardArguments) + 3];
  if (!FindControlPanel(program) ||
      !BuildQuotedCommand(commandLine, sizeof(commandLine), program, kWizardArguments)) {
    return false;
  }
  STARTUPINFOA startup = {};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION started = {};
  if (!CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr, nullptr,
                      &startup, &started)) {
    return false;
  }
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return true;
}

// The wizard's window, or null when it has not appeared within the bound.
// The launcher's windows keep answering meanwhile.
HWND FindWizardWindow() {
  MessagePump pump;
  const DWORD start = GetTickCount();
  for (;;) {
    const HWND window = FindWindowA(kWizardClass, kWizardTitle);
    if (window != nullptr) return window;
    if (GetTickCount() - start >= kWizardSearchBoundMs) return nullptr;
    pump.DispatchWaiting();
    Sleep(kWizardSearchPauseMs);
  }
}

}  // namespace

int RunModemWizard() {
  OutputDebugStringA("Adding new modem to system");
  if (!StartControlPanel()) return 0;
  const HWND wizard = FindWizardWindow();
  if (wizard == nullptr) return 1;
  DWORD processId = 0;
  GetWindowThreadProcessId(wizard, &processId);
  const ScopedHandle process(OpenProcess(SYNCHRONIZE, FALSE, processId));
  WaitForProcessEnd(process.Get());
  return 1;
}
