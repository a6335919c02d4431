#include "app/launch_config.h"

#include <string.h>

#include "app/welcome_dlg.h"
#include "common/config_file.h"
#include "common/files.h"
#include "common/message_table.h"
#include "common/process_values.h"
#include "common/registry_access.h"
#include "common/registry_places.h"
#include "common/text.h"
#include "res/resource.h"

namespace {

constexpr const char kDocumentMode[] = "PXI_LAUNCH";
constexpr const char kWebMode[] = "WEB_LAUNCH";
constexpr size_t kKeywordLength = 10;
constexpr size_t kTargetOffset = 11;  // the keyword, then one separator character

bool TakePendingLaunch(const char* pending, const char* keyword, int launchKind) {
  if (_strnicmp(pending, keyword, kKeywordLength) != 0) return false;
  g_process.nLaunchKind = launchKind;
  CopyText(g_process.szLaunchTarget, strlen(pending) > kTargetOffset ? pending + kTargetOffset : "");
  return true;
}

int ShowWelcome(HINSTANCE instance) {
  g_process.hResourceInstance = instance;
  const INT_PTR result = DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_WELCOME), nullptr, WelcomeDlgProc, 0);
  if (result != IDOK) return -1;
  WriteRegValue(HKEY_LOCAL_MACHINE, kLauncherKey, kWelcomeChoiceValue, g_process.szWelcomeChoice,
                static_cast<DWORD>(strlen(g_process.szWelcomeChoice) + 1), REG_SZ);
  return 1;
}

}  // namespace

int ReadPendingLaunch() {
  char pending[261] = {};
  if (ReadRegText(HKEY_LOCAL_MACHINE, kLauncherKey, kPendingLaunchValue, pending, sizeof(pending) - 1) !=
      ERROR_SUCCESS) {
    return 0;
  }
  if (TakePendingLaunch(pending, kDocumentMode, kLaunchDocument)) return 1;
  if (TakePendingLaunch(pending, kWebMode, kLaunchWebAddress)) return 1;
  return 0;
}

int ReadLaunchConfiguration(HINSTANCE instance) {
  PathText file;
  if (!ConfigFilePath(file) || !FileExists(file)) return 0;

  char mode[32];
  if (ReadConfigSetting(file, "MODE", kMissingConfigSetting, mode, sizeof(mode)) == 0) return 0;
  if (!ReadLaunchTargetSetting(file)) return 0;
  if (_stricmp(mode, kMissingConfigSetting) == 0) return 0;
  if (_stricmp(mode, kDocumentMode) == 0 && !FileExists(g_process.szLaunchTarget)) {
    MessageBoxA(nullptr, MessageText(kMsgLaunchDocumentMissing), MessageText(kMsgCaptionLaunchDocument), MB_OK);
    return 0;
  }

  ReadConfigSetting(file, "CD_REQUEST_PHRASE", kDefaultCdRequestPhrase, g_process.szCdRequestPhrase,
              sizeof(g_process.szCdRequestPhrase));
  char skipBrowser[260];
  ReadConfigSetting(file, "SKIPBROWSER", "", skipBrowser, sizeof(skipBrowser));
  g_process.nSkipBrowser = ParseDecimal(skipBrowser) != 0 ? 1 : 0;

  ReadRegText(HKEY_LOCAL_MACHINE, kLauncherKey, kWelcomeChoiceValue, g_process.szWelcomeChoice,
              sizeof(g_process.szWelcomeChoice) - 1);
  if (ParseDecimal(g_process.szWelcomeChoice) != 0) return 1;
  return ShowWelcome(instance);
}
