#include <windows.h>

#include "app/process_values.h"
#include "sequence/install_dlg.h"
#include "sequence/message_table.h"
#include "sequence/registry_places.h"

namespace {

constexpr const char kProductVersionValue[] = "Current Version";

// ShellExecuteA reports success with a value above 32, read as unsigned.
bool ShellOpened(HINSTANCE result) {
  return reinterpret_cast<UINT_PTR>(result) > 32;
}

}  // namespace

int CInstallDlg::IsProductInstalled() {
  return QueryRegValue(HKEY_LOCAL_MACHINE, kProductKey, kProductVersionValue, nullptr, nullptr) == ERROR_SUCCESS ? 1
                                                                                                                 : 0;
}

void CInstallDlg::LaunchService(int nEndResult) {
  if (g_process.nLaunchKind != kLaunchWebAddress && g_process.nLaunchKind != kLaunchDocument) return;
  if (ShellOpened(ShellExecuteA(nullptr, "open", g_process.szLaunchTarget, nullptr, nullptr, SW_SHOWNORMAL))) {
    EndDialog(nEndResult);
    return;
  }
  const char* caption = MessageText(kMsgLauncherCaption);
  if (g_process.nLaunchKind == kLaunchWebAddress) {
    MessageBox(MessageText(kMsgNoBrowserForUrl), caption, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if (MessageBox(MessageText(kMsgLaunchDocumentFailed), caption, MB_YESNO | MB_ICONEXCLAMATION) == IDNO) {
    EndDialog(IDNO);
    return;
  }
  RunProductSetup();
}
