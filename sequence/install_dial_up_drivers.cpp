// The dial-up drivers step of the main dialog: the evaluation program installs
// the drivers from the Windows CD while the dialog shows "Installing Internet
// Drivers", the resume entry is written, and the launcher's CD is asked back.
#include "common/media.h"
#include "common/registry_access.h"
#include "common/registry_places.h"
#include "sequence/install_dlg.h"
#include "steps/evaluation_program.h"

int CInstallDlg::InstallDialUpDrivers() {
  // Windows restarts after this step: without a resume command the launcher
  // would not come back, so nothing is installed.
  char resume[260];
  if (!PrepareResumeCommand(resume)) return 0;
  m_nShowMode = kShowModeVisible;
  ShowWindow(SW_SHOW);
  InstallComponents(kDialUpDrivers | kServiceNetworkComponent, GetSafeHwnd());
  m_nShowMode = kShowModeHidden;
  ShowWindow(SW_HIDE);
  SetRunOnceCommand(kResumeCommandValue, resume);
  return CheckMedia(1);
}
