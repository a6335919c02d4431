#include "common/config_file.h"

#include <string.h>

#include "common/process_values.h"
#include "common/text.h"

bool ConfigFilePath(PathText& path) {
  return path.Format("%s%s", g_process.szModuleDir, "PLAXINOW.INI");
}

DWORD ReadConfigSetting(const char* path, const char* key, const char* defaultText, char* buffer, DWORD size) {
  return GetPrivateProfileStringA("PLAXINOW", key, defaultText, buffer, size, path);
}

bool ReadLaunchTargetSetting(const char* path) {
  // One byte more than the launch target holds, so that a value too long for
  // it fills this buffer and is told apart from one that fits exactly.
  char value[sizeof(g_process.szLaunchTarget) + 1];
  const DWORD copied = ReadConfigSetting(path, "PARAM", kMissingConfigSetting, value, sizeof(value));
  if (copied == 0 || copied >= sizeof(g_process.szLaunchTarget)) return false;
  if (_stricmp(value, kMissingConfigSetting) == 0) return false;
  return CopyText(g_process.szLaunchTarget, value);
}
