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

}  // namespace testbed
