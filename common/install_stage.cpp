#include "common/install_stage.h"

#include "common/registry_access.h"
#include "common/registry_places.h"
#include "common/text.h"

InstallStage ReadInstallStage() {
  // Up to 16 bytes, all kept: the room has one more for the terminator.
  char stage[17] = {};
  DWORD size = sizeof(stage) - 1;
  if (QueryRegValue(HKEY_LOCAL_MACHINE, kLauncherKey, kInstallStageValue, stage, &size) != ERROR_SUCCESS) {
    return InstallStage::kFresh;
  }
  TerminateReadText(stage, sizeof(stage), size);
  const int value = ParseDecimal(stage);
  if (value < static_cast<int>(InstallStage::kFresh) || value > static_cast<int>(InstallStage::kFinished)) {
    return InstallStage::kFresh;
  }
  return static_cast<InstallStage>(value);
}

LONG WriteInstallStage(InstallStage stage) {
  // A terminated text, as every REG_SZ handed to Windows must be, of which
  // the one digit is written.
  const char digit[2] = {static_cast<char>('0' + static_cast<int>(stage)), '\0'};
  return WriteRegString(HKEY_LOCAL_MACHINE, kLauncherKey, kInstallStageValue, digit, 1);
}
