#include "common/registry_text.h"

#include <cstring>

namespace testbed {

LONG WriteMachineText(const char* key, const char* name, const char* text) {
  HKEY opened = nullptr;
  LONG result = RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                                nullptr, &opened, nullptr);
  if (result != ERROR_SUCCESS) {
    return result;
  }
  result = RegSetValueExA(opened, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                          static_cast<DWORD>(std::strlen(text) + 1));
  RegCloseKey(opened);
  return result;
}

DWORD ReadMachineNumber(const char* key, const char* name) {
  HKEY opened = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) {
    return 0;
  }
  DWORD type = REG_NONE;
  DWORD number = 0;
  DWORD size = sizeof(number);
  const LONG result = RegQueryValueExA(opened, name, nullptr, &type, reinterpret_cast<BYTE*>(&number), &size);
  RegCloseKey(opened);
  if (result != ERROR_SUCCESS || type != REG_DWORD || size != sizeof(number)) {
    return 0;
  }
  return number;
}

}  // namespace testbed
