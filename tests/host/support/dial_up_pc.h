// A home PC with Dial-Up Networking and the Plaxium CD in drive D:, on which
// the connection dialog runs in a launcher process started from the CD.
#ifndef TESTS_HOST_SUPPORT_DIAL_UP_PC_H
#define TESTS_HOST_SUPPORT_DIAL_UP_PC_H

#include <windows.h>

#include <functional>
#include <vector>

#include "dialup/connect_dlg.h"
#include "support/launcher_pc.h"
#include "win95/remote_access.h"

namespace testpc {

struct DialUpPc : LauncherPc {
  // The phonebook holds `entries` in this order.
  explicit DialUpPc(const std::vector<win95::PhonebookEntry>& entries = {});

  // Constructs the dialog in a launcher process started from the CD's
  // media, lets `beforeShow` use it, and shows it; DoModal's result.
  INT_PTR RunDialog(const std::function<void(CConnectDlg&)>& beforeShow = nullptr);
};

}  // namespace testpc

#endif  // TESTS_HOST_SUPPORT_DIAL_UP_PC_H
