// The install sequence after a probe: the network set-up when the probe
// failed; on the connected road the service's network component, the browser
// offer and installer, the service's setup or launch, and the outcome kept in
// the launcher key.
#include "common/child_program.h"
#include "common/config_file.h"
#include "common/install_stage.h"
#include "common/media.h"
#include "common/message_table.h"
#include "common/path_text.h"
#include "common/process_values.h"
#include "common/registry_access.h"
#include "common/registry_places.h"
#include "common/resume_command.h"
#include "common/text.h"
#include "launch/browser_detection.h"
#include "launch/service_launch.h"
#include "res/product_settings.h"
#include "sequence/install_dlg.h"
#include "steps/evaluation_program.h"
#include "steps/product_setup.h"

SequenceResult CInstallDlg::RunInstallSequence() {
  m_dwStatus &= kConnectedBit;
  if (CheckProbeResult() == kProbeFailed) {
    // After a repeated failure the dialog has been ended: the network set-up
    // is not offered again inside a dialog that is closing.
    if (m_nProbeStarts > 1) return kSequenceStopped;
    if (InstallNetworkComponents() == kNetworkSetupDialled && StartProbe() != kProbeRunning) {
      RunSequenceWithoutProbe();
    }
    return kSequenceStopped;
  }
  EnsureServiceNetworkComponent();
  if (!OfferBrowser()) return kSequenceStopped;
  RunProductStep();
  RecordOutcome();
  return kSequenceFinished;
}

void CInstallDlg::EnsureServiceNetworkComponent() {
  if (HasComponents(EvaluateComponents(GetSafeHwnd()), kServiceNetworkComponent)) return;
  InstallComponents(kServiceNetworkComponent, GetSafeHwnd());
  CheckMedia(1);
}

bool CInstallDlg::OfferBrowser() {
  const BrowserKind browser = DetectBrowser();
  if (g_process.nSkipBrowser != 0 || browser == BROWSER_USABLE) return true;
  const bool install = browser == BROWSER_NONE;
  // Only OK is consent to the installation and its restart: an offer that
  // could not be shown (0) stops as Cancel does.
  if (MessageBox(MessageText(install ? kMsgInstallBrowser : kMsgUpgradeBrowser),
                 install ? "Install Web Browser" : "Upgrade Web Browser", MB_OKCANCEL | MB_ICONQUESTION) != IDOK) {
    EndSequence(IDCANCEL);
    return false;
  }
  // The installer restarts Windows: without a resume command the launcher
  // would not come back, so the step stops as a cancel does.
  char resume[260];
  if (!PrepareResumeCommand(resume)) {
    EndSequence(IDCANCEL);
    return false;
  }
  WriteInstallStage(InstallStage::kBrowserInstalled);
  WriteRegString(HKEY_LOCAL_MACHINE, kLauncherKey, kWelcomeChoiceValue, "1", 2);
  RunBrowserInstaller(resume);
  return true;
}

bool CInstallDlg::PrepareResumeCommand(char (&resume)[260]) {
  if (BuildResumeCommand(resume)) return true;
  MessageBox(kNoResumeCommandText, MessageText(kMsgLauncherCaption), MB_OK | MB_ICONEXCLAMATION);
  return false;
}

void CInstallDlg::RunBrowserInstaller(const char* resumeCommand) {
  SetRunOnceCommand(kResumeCommandValue, resumeCommand);
  SetConsoleCtrlHandler(MediaCtrlHandler, TRUE);
  RunMediaProgram("msie20.exe", "plaxium\\MSIE\\", "", SW_SHOW, MessageText(kMsgBrowserInstallerFailed),
                  MB_RETRYCANCEL, GetSafeHwnd());
  SetConsoleCtrlHandler(MediaCtrlHandler, FALSE);
}

void CInstallDlg::RunProductStep() {
  if (IsProductInstalled()) {
    LaunchService(IDOK);
    return;
  }
  if (!RunProductSetup(GetSafeHwnd())) return;
  PathText file;
  const DWORD copied = ConfigFilePath(file)
                           ? ReadConfigSetting(file, "PARAM", kMissingConfigSetting, g_process.szLaunchTarget,
                                               sizeof(g_process.szLaunchTarget))
                           : 0;
  if (copied == 0 || _stricmp(g_process.szLaunchTarget, kMissingConfigSetting) == 0) {
    CopyText(g_process.szLaunchTarget, PLAXINOW_SERVICE_URL);
  }
  g_process.nLaunchKind = kLaunchWebAddress;
  LaunchService(IDOK);
}

void CInstallDlg::LaunchService(int nEndResult) {
  switch (OpenLaunchTarget(GetSafeHwnd())) {
    case kLaunched:
      EndSequence(nEndResult);
      break;
    case kReinstallDeclined:
      EndSequence(IDNO);
      break;
    case kReinstallAccepted:
      RunProductSetup(GetSafeHwnd());
      break;
    case kNothingToLaunch:
    case kToldNoBrowser:
      break;
  }
}

void CInstallDlg::RecordOutcome() {
  WriteInstallStage(g_process.nLaunchKind != kLaunchWebAddress ? InstallStage::kFresh : InstallStage::kFinished);
  WriteRegString(HKEY_LOCAL_MACHINE, kLauncherKey, kStoredCdPhraseValue, "", 1);
  WriteRegString(HKEY_LOCAL_MACHINE, kLauncherKey, kPendingLaunchValue, "", 1);
}
