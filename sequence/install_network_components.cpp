// The network set-up of a PC without Internet access. Without the dial-up
// drivers: the sign-up offer, the driver message, the drivers and a restart
// of Windows. With them: the provider's files, the sign-up offer and the
// modem unless the PC already has a phonebook entry (a resumed run always
// checks the modem), the provider's account set-up, and the connection
// dialog.
#include "common/child_program.h"
#include "common/install_stage.h"
#include "common/media.h"
#include "common/message_table.h"
#include "common/path_text.h"
#include "common/registry_access.h"
#include "common/registry_places.h"
#include "dialup/connect_dlg.h"
#include "netdetect/modems.h"
#include "sequence/install_dlg.h"
#include "steps/evaluation_program.h"
#include "steps/sign_up_dlg.h"
#include "steps/windows_restart.h"

namespace {

// The Windows directory as GetWindowsDirectoryA gives it with room for 127
// characters; false when the call fails or the path does not fit, so that
// nothing is copied to a wrong place.
bool GetWindowsFolder(char (&folder)[128]) {
  const UINT length = GetWindowsDirectoryA(folder, 127);
  return length > 0 && length < 127;
}

// The provider's dialer settings and library, each copied only when missing.
void CopyProviderFiles() {
  char windows[128];
  if (!GetWindowsFolder(windows)) return;
  PathText destination;
  if (destination.Format("%s\\instramp.ini", windows)) {
    CopyFromMedia("plaxium\\PSI\\instramp.ini", destination, 0);
  }
  if (destination.Format("%s\\system\\rnaph.dll", windows)) {
    CopyFromMedia("plaxium\\PSI\\rnaph.dll", destination, 0);
  }
}

void RunAccountSetUp(HWND owner) {
  RunMediaProgram("Psisetup.exe", "plaxium\\PSI\\", "", SW_SHOW,
                  "Unable to run PSINet Internet account setup program (psisetup.exe)", MB_RETRYCANCEL, owner);
}

}  // namespace

NetworkSetupResult CInstallDlg::InstallNetworkComponents() {
  const bool resumed = m_nStage == InstallStage::kDriversInstalled;
  if (!HasComponents(EvaluateComponents(GetSafeHwnd()), kDialUpDrivers)) return InstallMissingDrivers();
  return ConnectWithDrivers(resumed);
}

NetworkSetupResult CInstallDlg::InstallMissingDrivers() {
  if (!OfferSignUp()) return kNetworkSetupEnded;
  if (MessageBox(MessageText(kMsgInstallDrivers), "Install Internet Software Drivers", MB_OKCANCEL | MB_ICONQUESTION) !=
      IDOK) {
    EndSequence(IDCANCEL);
    return kNetworkSetupEnded;
  }
  if (InstallDialUpDrivers() != 0) {
    WriteInstallStage(InstallStage::kDriversInstalled);
    WriteRegString(HKEY_LOCAL_MACHINE, kLauncherKey, kWelcomeChoiceValue, "1", 2);
    RestartWindows();
  }
  EndSequence(IDOK);
  return kNetworkSetupEnded;
}

NetworkSetupResult CInstallDlg::ConnectWithDrivers(bool resumed) {
  if (resumed) WriteInstallStage(InstallStage::kFresh);
  CopyProviderFiles();
  CConnectDlg connect;
  const bool hasEntries = connect.EnumEntries() != 0;
  // A PC that can dial already goes straight to the connection dialog. A
  // resumed run had the sign-up offer before the restart, and still checks
  // the modem and runs the account set-up.
  if (resumed || !hasEntries) {
    if (!resumed && !OfferSignUp()) return kNetworkSetupEnded;
    if (!EnsureModem()) return kNetworkSetupEnded;
    RunAccountSetUp(GetSafeHwnd());
  }
  if (connect.DoModal() == IDCANCEL) {
    EndSequence(IDCANCEL);
    return kNetworkSetupEnded;
  }
  return kNetworkSetupDialled;
}

bool CInstallDlg::OfferSignUp() {
  CSignUpDlg signUp;
  if (signUp.DoModal() != IDCANCEL) return true;
  EndSequence(IDCANCEL);
  return false;
}

bool CInstallDlg::EnsureModem() {
  if (CountInstalledModems() != 0) return true;
  if (MessageBox(MessageText(kMsgInstallModem), "Install Modem", MB_OKCANCEL | MB_ICONQUESTION) == IDCANCEL) {
    EndSequence(IDCANCEL);
    return false;
  }
  RunModemWizard();
  return true;
}
