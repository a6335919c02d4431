#include "pxnetsue/component_store.h"

namespace pxnetsue {

const char kComponentKey[] = "Software\\PlaxiNow Testbed\\Evaluation";
const char kComponentValue[] = "Components";
const char kAnswerDelayValue[] = "Answer Delay ms";

namespace {

// A four-byte REG_DWORD value of the key; 0 when the key or the value is
// missing or has another type or size.
DWORD ReadNumber(const char* name) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kComponentKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
    return 0;
  }
  DWORD type = REG_NONE;
  DWORD number = 0;
  DWORD size = sizeof(number);
  const LONG result = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&number), &size);
  RegCloseKey(key);
  if (result != ERROR_SUCCESS || type != REG_DWORD || size != sizeof(number)) {
    return 0;
  }
  return number;
}

}  // namespace

DWORD ReadComponents() {
  return ReadNumber(kComponentValue);
}

DWORD ReadAnswerDelayMs() {
  return ReadNumber(kAnswerDelayValue);
}

LONG WriteComponents(DWORD components) {
  HKEY key = nullptr;
  LONG result = RegCreateKeyExA(HKEY_LOCAL_MACHINE, kComponentKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                KEY_SET_VALUE, nullptr, &key, nullptr);
  if (result != ERROR_SUCCESS) {
    return result;
  }
  result = RegSetValueExA(key, kComponentValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&components),
                          sizeof(components));
  RegCloseKey(key);
  return result;
}

}  // namespace pxnetsue
