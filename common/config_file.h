// The launcher's configuration file: "PLAXINOW.INI" in the module directory,
// its settings in the section [PLAXINOW].
#ifndef COMMON_CONFIG_FILE_H
#define COMMON_CONFIG_FILE_H

#include <windows.h>

#include "common/path_text.h"

// What a read gives for a setting the file lacks (or when there is no file).
constexpr const char kMissingConfigSetting[] = "PLAXINOW_INVALID_KEY";

// The file's full path; false when it does not fit.
bool ConfigFilePath(PathText& path);

// Reads setting `key` of the file at `path` into `buffer` (GetPrivateProfileStringA),
// `defaultText` when the file lacks it. Returns the characters copied.
DWORD ReadConfigSetting(const char* path, const char* key, const char* defaultText, char* buffer, DWORD size);

// Reads setting "PARAM" of the file at `path` into the launch target. True
// when the file gives a value that fits it whole (259 characters at most);
// false, the launch target unchanged, when it gives none (missing, empty or
// the sentinel) or one too long: a target cut to fit names something else.
bool ReadLaunchTargetSetting(const char* path);

#endif  // COMMON_CONFIG_FILE_H
