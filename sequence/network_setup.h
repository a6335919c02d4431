// The network set-up of a PC without Internet access. Without the dial-up
// drivers: their road to a restart of Windows. With them: the provider's
// files, the sign-up offer and the modem unless the PC already has a
// phonebook entry (a resumed run always checks the modem), the provider's
// account set-up, and the connection dialog.
#ifndef SEQUENCE_NETWORK_SETUP_H
#define SEQUENCE_NETWORK_SETUP_H

#include "common/install_stage.h"
#include "common/sequence_host.h"

// What InstallNetworkComponents reports.
enum NetworkSetupResult {
  kNetworkSetupEnded = 0,    // the main dialog has been ended
  kNetworkSetupDialled = 1,  // a connection was dialled: the probe runs again
};

// Brings the PC to a dial-up connection, or ends the main dialog: IDOK after
// the drivers' road, IDCANCEL whenever the user gave up. `stage` is the
// install stage the launcher started at: 1 means it was resumed after the
// drivers' restart.
NetworkSetupResult InstallNetworkComponents(SequenceHost& host, InstallStage stage);

#endif  // SEQUENCE_NETWORK_SETUP_H
