#include "steps/product_setup.h"

#include "common/cd_programs.h"
#include "common/media.h"
#include "common/message_pump.h"
#include "common/registry_access.h"
#include "common/registry_places.h"

namespace {

constexpr const char kSetupWindowTitle[] = "Plaxium Setup";
constexpr DWORD kPollPauseMs = 200;
constexpr int kAppearPolls = 300;     // about a minute
constexpr int kDisappearPolls = 300000;  // about 16 hours 40 minutes

bool SetupWindowShown() {
  return FindWindowA(nullptr, kSetupWindowTitle) != nullptr;
}

// Polls until the setup window's presence is `shown`, or the poll count has
// passed `limit`, keeping the launcher's windows alive meanwhile.
void WaitForSetupWindow(bool shown, int limit) {
  MessagePump pump;
  for (int polls = 0; SetupWindowShown() != shown && polls <= limit; ++polls) {
    pump.DispatchWaitingMessages();
    Sleep(kPollPauseMs);
  }
}

}  // namespace

int RunProductSetup(HWND owner) {
  WriteRegString(HKEY_LOCAL_MACHINE, kLauncherKey, kWelcomeChoiceValue, "", 1);
  if (!CheckMedia(0) && !CheckMedia(0)) return 0;
  WriteRegString(HKEY_LOCAL_MACHINE, kLauncherKey, kInstallSuccessfulValue, "0", 2);

  RunCdProgram(CdProgram::kProductSetup, owner);
  WaitForSetupWindow(true, kAppearPolls);
  WaitForSetupWindow(false, kDisappearPolls);

  char verdict[2] = {};
  DWORD size = sizeof(verdict);
  const LONG read = ReadRegValue(HKEY_LOCAL_MACHINE, kLauncherKey, kInstallSuccessfulValue, verdict, &size);
  return read == ERROR_SUCCESS && verdict[0] == '1' ? 1 : 0;
}
