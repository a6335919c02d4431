#include "opener/opened_list.h"

#include <string>

#include "common/registry_text.h"

namespace opener {

const char kOpenedKey[] = "Software\\PlaxiNow Testbed\\Opened";

namespace {

// The number of entries recorded so far; 0 when the key does not exist yet.
DWORD CountRecorded() {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kOpenedKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
    return 0;
  }
  DWORD values = 0;
  if (RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                       nullptr, nullptr) != ERROR_SUCCESS) {
    values = 0;
  }
  RegCloseKey(key);
  return values;
}

}  // namespace

LONG RecordOpened(const char* target) {
  const std::string name = std::to_string(CountRecorded() + 1);
  return testbed::WriteMachineText(kOpenedKey, name.c_str(), target);
}

}  // namespace opener
