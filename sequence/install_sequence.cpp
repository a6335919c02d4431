#include "sequence/install_sequence.h"

#include "common/config_file.h"
#include "common/message_table.h"
#include "common/path_text.h"
#include "common/process_values.h"
#include "common/registry_access.h"
#include "common/registry_places.h"
#include "common/text.h"
#include "launch/browser_detection.h"
#include "launch/service_launch.h"
#include "res/product_settings.h"
#include "sequence/network_setup.h"
#include "steps/browser_installation.h"
#include "steps/evaluation_program.h"
#include "steps/product_setup.h"

SequenceResult InstallSequence::Run(const ProbeOutcome& probe, InstallStage stage) {
  if (CheckProbeResult(probe) == kProbeFailed) {
    // After a repeated failure the dialog has been ended: the network set-up
    // is not offered again inside a dialog that is closing.
    if (probe.starts > 1) return kSequenceStopped;
    return InstallNetworkComponents(m_host, stage) == kNetworkSetupDialled ? kSequenceProbeAgain : kSequenceStopped;
  }
  EnsureServiceNetworkComponent(m_host.Owner());
  if (!OfferBrowser()) return kSequenceStopped;
  RunProductStep();
  RecordOutcome();
  return kSequenceFinished;
}

ProbeResult InstallSequence::CheckProbeResult(const ProbeOutcome& probe) {
  if (probe.connected) return kProbeConnected;
  if (probe.starts > 1) {
    m_host.ShowMessage(MessageText(kMsgConnectionNotWorking), MessageText(kMsgLauncherCaption),
                       MB_OK | MB_ICONEXCLAMATION);
    m_host.EndSequence(IDCANCEL);
  }
  return kProbeFailed;
}

bool InstallSequence::OfferBrowser() {
  const BrowserKind browser = DetectBrowser();
  if (g_process.nSkipBrowser != 0 || browser == BROWSER_USABLE) return true;
  if (InstallBrowser(m_host, browser == BROWSER_OLD_IE)) return true;
  m_host.EndSequence(IDCANCEL);
  return false;
}

void InstallSequence::RunProductStep() {
  if (IsProductInstalled()) {
    LaunchService(IDOK);
    return;
  }
  if (!RunProductSetup(m_host.Owner())) return;
  PathText file;
  if (!ConfigFilePath(file) || !ReadLaunchTargetSetting(file)) CopyText(g_process.szLaunchTarget, PLAXINOW_SERVICE_URL);
  g_process.nLaunchKind = kLaunchWebAddress;
  LaunchService(IDOK);
}

void InstallSequence::LaunchService(int nEndResult) {
  switch (OpenLaunchTarget(m_host.Owner())) {
    case kLaunched:
      m_host.EndSequence(nEndResult);
      break;
    case kReinstallDeclined:
      m_host.EndSequence(IDNO);
      break;
    case kReinstallAccepted:
      RunProductSetup(m_host.Owner());
      break;
    case kNothingToLaunch:
    case kToldNoBrowser:
      break;
  }
}

void InstallSequence::RecordOutcome() {
  WriteInstallStage(g_process.nLaunchKind != kLaunchWebAddress ? InstallStage::kFresh : InstallStage::kFinished);
  WriteRegString(HKEY_LOCAL_MACHINE, kLauncherKey, kStoredCdPhraseValue, "", 1);
  WriteRegString(HKEY_LOCAL_MACHINE, kLauncherKey, kPendingLaunchValue, "", 1);
}
