// The connection dialog shown on its own, as the launcher shows it: in a
// launcher process started from the PC's launcher path, with the CD in
// drive D: as the launcher's media.
#ifndef TESTS_HOST_SUPPORT_CONNECT_DIALOG_RUN_H
#define TESTS_HOST_SUPPORT_CONNECT_DIALOG_RUN_H

#include <windows.h>

#include <functional>

#include "dialup/connect_dlg.h"
#include "support/launcher_pc.h"

namespace testpc {

// Constructs the dialog, lets `beforeShow` use it, and shows it; DoModal's
// result.
INT_PTR RunConnectDialog(LauncherPc& home, const std::function<void(CConnectDlg&)>& beforeShow = nullptr);

}  // namespace testpc

#endif  // TESTS_HOST_SUPPORT_CONNECT_DIALOG_RUN_H
