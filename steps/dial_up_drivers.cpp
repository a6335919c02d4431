#include "steps/dial_up_drivers.h"

#include <windows.h>

#include "common/install_stage.h"
#include "common/media.h"
#include "common/message_table.h"
#include "common/registry_access.h"
#include "common/registry_places.h"
#include "common/resume_command.h"
#include "common/sequence_host.h"
#include "steps/evaluation_program.h"
#include "steps/sign_up_dlg.h"
#include "steps/windows_restart.h"

int InstallMissingDrivers(SequenceHost& host) {
  if (!UserSignsUp()) return IDCANCEL;
  if (host.ShowMessage(MessageText(kMsgInstallDrivers), MessageText(kMsgCaptionInstallDrivers),
                       MB_OKCANCEL | MB_ICONQUESTION) != IDOK) {
    return IDCANCEL;
  }
  if (InstallDialUpDrivers(host) != 0) {
    WriteInstallStage(InstallStage::kDriversInstalled);
    WriteRegString(HKEY_LOCAL_MACHINE, kLauncherKey, kWelcomeChoiceValue, "1", 2);
    RestartWindows();
  }
  return IDOK;
}

int InstallDialUpDrivers(SequenceHost& host) {
  // Windows restarts after this step: without a resume command the launcher
  // would not come back, so nothing is installed.
  char resume[260];
  if (!PrepareResumeCommand(host, resume)) return 0;
  host.ShowDriversInstalling(true);
  InstallComponents(kDialUpDrivers | kServiceNetworkComponent, host.Owner());
  host.ShowDriversInstalling(false);
  SetRunOnceCommand(kResumeCommandValue, resume);
  return CheckMedia(1);
}
