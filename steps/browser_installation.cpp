#include "steps/browser_installation.h"

#include <windows.h>

#include "common/cd_programs.h"
#include "common/child_program.h"
#include "common/install_stage.h"
#include "common/media.h"
#include "common/message_table.h"
#include "common/registry_access.h"
#include "common/registry_places.h"
#include "common/resume_command.h"
#include "common/sequence_host.h"

namespace {

void RunBrowserInstaller(const char* resumeCommand, HWND owner) {
  SetRunOnceCommand(kResumeCommandValue, resumeCommand);
  SetConsoleCtrlHandler(MediaCtrlHandler, TRUE);
  RunCdProgram(CdProgram::kBrowserInstaller, owner);
  SetConsoleCtrlHandler(MediaCtrlHandler, FALSE);
}

}  // namespace

bool InstallBrowser(SequenceHost& host, bool upgrade) {
  // Only OK is consent to the installation and its restart: an offer that
  // could not be shown (0) stops as Cancel does.
  if (host.ShowMessage(MessageText(upgrade ? kMsgUpgradeBrowser : kMsgInstallBrowser),
                       MessageText(upgrade ? kMsgCaptionUpgradeBrowser : kMsgCaptionInstallBrowser), MB_OKCANCEL | MB_ICONQUESTION) != IDOK) {
    return false;
  }
  // The installer restarts Windows: without a resume command the launcher
  // would not come back, so the step stops as a cancel does.
  char resume[260];
  if (!PrepareResumeCommand(host, resume)) return false;
  WriteInstallStage(InstallStage::kBrowserInstalled);
  WriteRegString(HKEY_LOCAL_MACHINE, kLauncherKey, kWelcomeChoiceValue, "1", 2);
  RunBrowserInstaller(resume, host.Owner());
  return true;
}
