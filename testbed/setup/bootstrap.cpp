#include "setup/bootstrap.h"

#include <windows.h>

#include <cstdio>

#include "common/registry_text.h"
#include "setup/installer_phase.h"

namespace setup {

const char kRecordKey[] = "Software\\PlaxiNow Testbed\\Setup";
const char kCommandLineValue[] = "Command Line";

namespace {

DWORD StartInstallerPhase() {
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, sizeof(path));
  if (length == 0 || length >= sizeof(path)) {
    return ERROR_FILENAME_EXCED_RANGE;
  }
  char command[MAX_PATH + 32] = {};
  const int written = std::snprintf(command, sizeof(command), "\"%s\" %s", path, kInstallerPhaseArgument);
  if (written < 0 || static_cast<size_t>(written) >= sizeof(command)) {
    return ERROR_FILENAME_EXCED_RANGE;
  }
  STARTUPINFOA startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(path, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    return GetLastError();
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return ERROR_SUCCESS;
}

}  // namespace

int RunBootstrap() {
  const LONG recorded = testbed::WriteMachineText(kRecordKey, kCommandLineValue, GetCommandLineA());
  if (recorded != ERROR_SUCCESS) {
    return static_cast<int>(recorded);
  }
  return static_cast<int>(StartInstallerPhase());
}

}  // namespace setup
