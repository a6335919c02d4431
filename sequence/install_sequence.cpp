#include <string.h>

#include "app/process_values.h"
#include "app/text.h"
#include "launch/browser_detection.h"
#include "res/product_settings.h"
#include "sequence/install_dlg.h"
#include "sequence/message_table.h"
#include "sequence/registry_access.h"
#include "sequence/registry_places.h"
#include "steps/child_program.h"
#include "steps/evaluation_program.h"
#include "steps/media.h"

namespace {

constexpr const char kMissingKey[] = "PLAXINOW_INVALID_KEY";

// The command that starts the launcher again at the next log-on: its path,
// one space and its command line. A path with a space in it is quoted, so
// Windows cannot run another program in its place; when the whole command
// does not fit, the path alone is written (the launcher reads no arguments).
// False when not even the path fits.
bool BuildResumeCommand(char (&command)[260]) {
  char path[260];
  const DWORD length = GetModuleFileNameA(nullptr, path, sizeof(path));
  if (length == 0 || length >= sizeof(path)) return false;
  path[length] = '\0';
  char program[260];
  const char* format = strchr(path, ' ') != nullptr ? "\"%s\"" : "%s";
  if (!FormatText(program, sizeof(program), format, path)) return false;
  const char* commandLine = GetCommandLineA();
  if (commandLine != nullptr && FormatText(command, sizeof(command), "%s %s", program, commandLine)) return true;
  return CopyText(command, program);
}

}  // namespace

int CInstallDlg::RunInstallSequence() {
  m_dwStatus &= kConnectedBit;
  if (!CheckProbeResult()) {
    // After a repeated failure the dialog has been ended: the network set-up
    // is not offered again inside a dialog that is closing.
    if (m_nProbeStarts > 1) return 0;
    if (InstallNetworkComponents()) StartProbe();
    return 0;
  }
  EnsureComponent16();
  if (!OfferBrowser()) return 0;
  RunProductStep();
  RecordOutcome();
  return 1;
}

void CInstallDlg::EnsureComponent16() {
  if (HasComponents(EvaluateComponents(GetSafeHwnd()), kComponent16)) return;
  InstallComponents(kComponent16, GetSafeHwnd());
  CheckMedia(1);
}

bool CInstallDlg::OfferBrowser() {
  const int browser = DetectBrowser();
  if (g_process.nSkipBrowser != 0 || browser == BROWSER_USABLE) return true;
  const bool install = browser == BROWSER_NONE;
  if (MessageBox(MessageText(install ? kMsgInstallBrowser : kMsgUpgradeBrowser),
                 install ? "Install Web Browser" : "Upgrade Web Browser", MB_OKCANCEL | MB_ICONQUESTION) == IDCANCEL) {
    EndDialog(IDCANCEL);
    return false;
  }
  WriteRegString(HKEY_LOCAL_MACHINE, kLauncherKey, kInstallStageValue, "2", 1);
  WriteRegString(HKEY_LOCAL_MACHINE, kLauncherKey, kWelcomeChoiceValue, "1", 2);
  RunBrowserInstaller();
  return true;
}

void CInstallDlg::RunBrowserInstaller() {
  char resume[260];
  if (BuildResumeCommand(resume)) SetRunOnceCommand(kResumeCommandValue, resume);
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
  if (!RunProductSetup()) return;
  char file[260];
  const bool fileNamed = FormatText(file, sizeof(file), "%s%s", g_process.szModuleDir, "PLAXINOW.INI");
  const DWORD copied = fileNamed ? GetPrivateProfileStringA("PLAXINOW", "PARAM", kMissingKey, g_process.szLaunchTarget,
                                                            sizeof(g_process.szLaunchTarget), file)
                                 : 0;
  if (copied == 0 || _stricmp(g_process.szLaunchTarget, kMissingKey) == 0) {
    CopyText(g_process.szLaunchTarget, PLAXINOW_SERVICE_URL);
  }
  g_process.nLaunchKind = kLaunchWebAddress;
  LaunchService(IDOK);
}

void CInstallDlg::RecordOutcome() {
  WriteRegString(HKEY_LOCAL_MACHINE, kLauncherKey, kInstallStageValue, g_process.nLaunchKind != 0 ? "0" : "3", 1);
  WriteRegString(HKEY_LOCAL_MACHINE, kLauncherKey, kStoredCdPhraseValue, "", 1);
  WriteRegString(HKEY_LOCAL_MACHINE, kLauncherKey, kPendingLaunchValue, "", 1);
}
