// The install sequence after a probe: the network set-up when the probe
// failed; on the connected road the service's network component, the browser
// offer and installer, the service's setup or launch, and the outcome kept in
// the launcher key.
#include "common/config_file.h"
#include "common/install_stage.h"
#include "common/message_table.h"
#include "common/path_text.h"
#include "common/process_values.h"
#include "common/quoted_command.h"
#include "common/registry_access.h"
#include "common/registry_places.h"
#include "common/text.h"
#include "launch/browser_detection.h"
#include "launch/service_launch.h"
#include "res/product_settings.h"
#include "sequence/install_dlg.h"
#include "common/child_program.h"
#include "steps/evaluation_program.h"
#include "common/media.h"
#include "steps/product_setup.h"

namespace {

constexpr const char kNoResumeCommandText[] =
    "The Plaxium installation cannot go on from this folder: its path is too long for Windows to start the "
    "installation again after the restart.\n\nPlease start PlaxiNow from the Plaxium CD or from a folder with a "
    "shorter path.";

// The command that starts the launcher again at the next log-on: its path,
// one space and its command line. When the whole command does not fit, the
// path alone is written (the launcher reads no arguments). False when not
// even the path fits.
bool BuildResumeCommand(char (&command)[260]) {
  PathText path;
  if (!path.AssignModulePath()) return false;
  const char* commandLine = GetCommandLineA();
  if (commandLine != nullptr && BuildQuotedCommand(command, sizeof(command), path, commandLine)) return true;
  return BuildQuotedCommand(command, sizeof(command), path, nullptr);
}

}  // namespace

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
  if (MessageBox(MessageText(install ? kMsgInstallBrowser : kMsgUpgradeBrowser),
                 install ? "Install Web Browser" : "Upgrade Web Browser", MB_OKCANCEL | MB_ICONQUESTION) == IDCANCEL) {
    EndSequence(IDCANCEL);
    return false;
  }
  // The installer restarts Windows: without a resume command the launcher
  // would not come back, so the step stops as a cancel does.
  char resume[260];
  if (!BuildResumeCommand(resume)) {
    MessageBox(kNoResumeCommandText, MessageText(kMsgLauncherCaption), MB_OK | MB_ICONEXCLAMATION);
    EndSequence(IDCANCEL);
    return false;
  }
  WriteInstallStage(InstallStage::kBrowserInstalled);
  WriteRegString(HKEY_LOCAL_MACHINE, kLauncherKey, kWelcomeChoiceValue, "1", 2);
  RunBrowserInstaller(resume);
  return true;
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
