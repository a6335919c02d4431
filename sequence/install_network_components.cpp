// The network set-up of a PC without Internet access (drivers, modem,
// account, connection) is not built yet: this stand-in ends the main dialog
// as a cancel of that set-up would.
#include "sequence/install_dlg.h"

NetworkSetupResult CInstallDlg::InstallNetworkComponents() {
  EndSequence(IDCANCEL);
  return kNetworkSetupEnded;
}
