#include "launch/service_launch.h"

#include "common/message_table.h"
#include "common/process_values.h"
#include "common/registry_access.h"
#include "common/registry_places.h"

namespace {

constexpr const char kProductVersionValue[] = "Current Version";

// ShellExecuteA reports success with a value above 32, read as unsigned.
bool ShellOpened(HINSTANCE result) {
  return reinterpret_cast<UINT_PTR>(result) > 32;
}

}  // namespace

int IsProductInstalled() {
  return QueryRegValue(HKEY_LOCAL_MACHINE, kProductKey, kProductVersionValue, nullptr, nullptr) == ERROR_SUCCESS ? 1
                                                                                                                 : 0;
}

LaunchOutcome OpenLaunchTarget(HWND owner) {
  if (g_process.nLaunchKind != kLaunchWebAddress && g_process.nLaunchKind != kLaunchDocument) return kNothingToLaunch;
  if (ShellOpened(ShellExecuteA(nullptr, "open", g_process.szLaunchTarget, nullptr, nullptr, SW_SHOWNORMAL))) {
    return kLaunched;
  }
  const char* caption = MessageText(kMsgLauncherCaption);
  if (g_process.nLaunchKind == kLaunchWebAddress) {
    MessageBoxA(owner, MessageText(kMsgNoBrowserForUrl), caption, MB_OK | MB_ICONEXCLAMATION);
    return kToldNoBrowser;
  }
  // Only Yes asks for the re-install: a question that could not be shown (0)
  // is declined, as No is.
  if (MessageBoxA(owner, MessageText(kMsgLaunchDocumentFailed), caption, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
    return kReinstallDeclined;
  }
  return kReinstallAccepted;
}
