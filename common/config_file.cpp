#include "common/config_file.h"

#include "common/process_values.h"

bool ConfigFilePath(PathText& path) {
  return path.Format("%s%s", g_process.szModuleDir, "PLAXINOW.INI");
}

DWORD ReadConfigSetting(const char* path, const char* key, const char* defaultText, char* buffer, DWORD size) {
  return GetPrivateProfileStringA("PLAXINOW", key, defaultText, buffer, size, path);
}
