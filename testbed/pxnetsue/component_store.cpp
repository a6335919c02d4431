#include "pxnetsue/component_store.h"

namespace pxnetsue {

const char kComponentKey[] = "Software\\PlaxiNow Testbed\\Evaluation";
const char kComponentValue[] = "Components";

DWORD ReadComponents() {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kComponentKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
    return 0;
  }
  DWORD type = REG_NONE;
  DWORD components = 0;
  DWORD size = sizeof(components);
  const LONG result = RegQueryValueExA(key, kComponentValue, nullptr, &type,
                                       reinterpret_cast<BYTE*>(&components), &size);
  RegCloseKey(key);
  if (result != ERROR_SUCCESS || type != REG_DWORD || size != sizeof(components)) {
    return 0;
  }
  return components;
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
