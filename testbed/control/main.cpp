// The stand-in for the control panel, "CONTROL.EXE" in the Windows
// directory. Started as "CONTROL.EXE MODEM.CPL,,ADD" it hands the modem
// wizard to a second process, modemwiz.exe beside it, and exits with 0 at
// once, as Windows 95's control panel leaves its applets to another
// process; so whoever waits for the wizard must wait for the process that
// shows its window. It records how it was started. Any other command line
// exits with ERROR_INVALID_PARAMETER; a wizard that cannot be started exits
// with the Win32 code of the failure.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "common/run_log.h"

namespace {

constexpr char kModemApplet[] = "MODEM.CPL,,ADD";
constexpr char kWizardProgram[] = "modemwiz.exe";

// The wizard's path: the folder of this program and kWizardProgram.
bool WizardPath(char (&path)[MAX_PATH]) {
  const DWORD length = GetModuleFileNameA(nullptr, path, sizeof(path));
  if (length == 0 || length >= sizeof(path)) return false;
  char* folderEnd = std::strrchr(path, '\\');
  if (folderEnd == nullptr || (folderEnd - path) + 1 + sizeof(kWizardProgram) > sizeof(path)) return false;
  std::memcpy(folderEnd + 1, kWizardProgram, sizeof(kWizardProgram));
  return true;
}

int StartWizard() {
  char program[MAX_PATH];
  if (!WizardPath(program)) return ERROR_BAD_PATHNAME;
  char commandLine[MAX_PATH + sizeof(kModemApplet) + 4];
  std::snprintf(commandLine, sizeof(commandLine), "\"%s\" %s", program, kModemApplet);
  STARTUPINFOA startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION started = {};
  if (!CreateProcessA(program, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
    return static_cast<int>(GetLastError());
  }
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  testbed::RecordThisRun();
  if (argc != 2 || lstrcmpiA(argv[1], kModemApplet) != 0) return ERROR_INVALID_PARAMETER;
  return StartWizard();
}
