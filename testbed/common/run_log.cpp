#include "common/run_log.h"

#include <cstdio>
#include <cstring>

namespace testbed {

const char kRunLogKey[] = "Software\\PlaxiNow Testbed\\Programs Run";

LONG RecordThisRun() {
  HKEY key = nullptr;
  LONG result = RegCreateKeyExA(HKEY_LOCAL_MACHINE, kRunLogKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key, nullptr);
  if (result != ERROR_SUCCESS) {
    return result;
  }
  DWORD recorded = 0;
  result = RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &recorded, nullptr, nullptr,
                            nullptr, nullptr);
  if (result == ERROR_SUCCESS) {
    char name[16];
    std::snprintf(name, sizeof(name), "%lu", static_cast<unsigned long>(recorded + 1));
    const char* commandLine = GetCommandLineA();
    result = RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(commandLine),
                            static_cast<DWORD>(std::strlen(commandLine) + 1));
  }
  RegCloseKey(key);
  return result;
}

}  // namespace testbed
