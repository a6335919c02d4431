#include "sequence/network_setup.h"

#include "dialup/connect_dlg.h"
#include "netdetect/modems.h"
#include "steps/dial_up_drivers.h"
#include "steps/evaluation_program.h"
#include "steps/provider_account.h"
#include "steps/sign_up_dlg.h"

namespace {

// The drivers are present: the provider's files, the sign-up offer, the
// modem and the account set-up as the PC needs them, then the connection
// dialog.
NetworkSetupResult ConnectWithDrivers(SequenceHost& host, bool resumed) {
  if (resumed) WriteInstallStage(InstallStage::kFresh);
  CopyProviderFiles();
  CConnectDlg connect;
  const bool hasEntries = connect.EnumEntries() != 0;
  // A PC that can dial already goes straight to the connection dialog. A
  // resumed run had the sign-up offer before the restart, and still checks
  // the modem and runs the account set-up.
  if (resumed || !hasEntries) {
    if ((!resumed && !UserSignsUp()) || !EnsureModem(host)) {
      host.EndSequence(IDCANCEL);
      return kNetworkSetupEnded;
    }
    RunAccountSetUp(host.Owner());
  }
  if (connect.DoModal() == IDCANCEL) {
    host.EndSequence(IDCANCEL);
    return kNetworkSetupEnded;
  }
  return kNetworkSetupDialled;
}

}  // namespace

NetworkSetupResult InstallNetworkComponents(SequenceHost& host, InstallStage stage) {
  const bool resumed = stage == InstallStage::kDriversInstalled;
  if (!HasComponents(EvaluateComponents(host.Owner()), kDialUpDrivers)) {
    host.EndSequence(InstallMissingDrivers(host));
    return kNetworkSetupEnded;
  }
  return ConnectWithDrivers(host, resumed);
}
