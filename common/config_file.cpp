#include "common/config_file.h"

#include "common/process_values.h"
#include "common/text.h"

bool ConfigFilePath(char (&path)[MAX_PATH]) {
  return FormatText(path, sizeof(path), "%s%s", g_process.szModuleDir, "PLAXINOW.INI");
}

DWORD ReadConfigSetting(const char* path, const char* key, const char* defaultText, char* buffer, DWORD size) {
  return GetPrivateProfileStringA("PLAXINOW", key, defaultText, buffer, size, path);
}
