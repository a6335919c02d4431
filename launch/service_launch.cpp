#include "launch/service_launch.h"

#include "common/message_table.h"
#include "common/process_values.h"
#include "common/registry_access.h"
#include "common/registry_places.h"
#include "framework/library_binding.h"

namespace {

constexpr const char kProductVersionValue[] = "Current Version";

// ShellExecuteA reports success with a value above 32, read as unsigned.
bool ShellOpened(HINSTANCE result) {
  return reinterpret_cast<UINT_PTR>(result) > 32;
}

// The function of "shell32.dll" the launch calls. The shell is loaded only
// for the launch, so that start-up maps none of it.
#define SHELL_FUNCTIONS(FUNCTION) FUNCTION(ShellExecuteA)
LIBRARY_FUNCTIONS(ShellFunctions, SHELL_FUNCTIONS);

// Opens the launch target with the shell of the system directory, loaded for
// this call and freed after it; a shell that cannot be loaded opens nothing.
bool ShellOpensTarget() {
  LibraryBinding<ShellFunctions> shell("shell32.dll");
  const bool opened = shell.Load() && ShellOpened(shell.Bound().pfnShellExecuteA(
                                          nullptr, "open", g_process.szLaunchTarget, nullptr, nullptr, SW_SHOWNORMAL));
  shell.Free();
  return opened;
}

}  // namespace

int IsProductInstalled() {
  return QueryRegValue(HKEY_LOCAL_MACHINE, kProductKey, kProductVersionValue, nullptr, nullptr) == ERROR_SUCCESS ? 1
                                                                                                                 : 0;
}

LaunchOutcome OpenLaunchTarget(HWND owner) {
  if (g_process.nLaunchKind != kLaunchWebAddress && g_process.nLaunchKind != kLaunchDocument) return kNothingToLaunch;
  if (ShellOpensTarget()) return kLaunched;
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
