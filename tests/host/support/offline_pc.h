// A home PC that cannot reach the Internet yet: the launcher's PC with the
// Plaxium CD in, the service's web address configured and a web browser, but
// without the dial-up drivers (the evaluation program reports none until it
// has installed them), a modem or a phonebook entry. Its Internet comes only
// through Dial-Up Networking: lookups resolve while a dialled connection is
// up. The CD brings the provider's files and account set-up, which adds the
// provider's phonebook entry; the control panel's modem wizard installs a
// modem as the user finishes it.
#ifndef TESTS_HOST_SUPPORT_OFFLINE_PC_H
#define TESTS_HOST_SUPPORT_OFFLINE_PC_H

#include <string>
#include <vector>

#include "support/online_pc.h"
#include "win95/remote_access.h"

namespace testpc {

constexpr const char kProviderEntry[] = "PSINet Interramp";
constexpr const char kModemModel[] = "Sportster 28800 External";

class OfflinePc : public OnlinePc {
 public:
  OfflinePc();

  // The provider's phonebook entry, with its user name and stored password,
  // as the account set-up leaves it.
  void AddProviderEntry();
  // The resume entry under HKEY_CURRENT_USER's RunOnce key; empty when none.
  std::string ResumeEntry();
  // The captions and texts of the windows and message boxes the user saw
  // appear, in order (a message box as "caption: first line").
  std::vector<std::string> Seen();

  int accountSetUpRuns = 0;
};

// An offline PC as it comes new: no welcome choice stored either. Its user
// goes the whole way: the welcome dialog with "don't show again" ticked, the
// greeting, the sign-up offer, the driver message, the CD prompt and the
// restart message before the restart; the resumed greeting, the modem message
// and Connect in the connection dialog after it.
struct FreshOfflinePc : OfflinePc {
  FreshOfflinePc();

  // The user's first start, up to the restart after the drivers.
  win95::RunResult FirstStart();
  // What the user does after the restart, up to the dial.
  void AfterTheRestart();
};

}  // namespace testpc

#endif  // TESTS_HOST_SUPPORT_OFFLINE_PC_H
