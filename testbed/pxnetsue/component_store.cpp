#include "pxnetsue/component_store.h"

#include "common/registry_text.h"

namespace pxnetsue {

const char kComponentKey[] = "Software\\PlaxiNow Testbed\\Evaluation";
const char kComponentValue[] = "Components";
const char kAnswerDelayValue[] = "Answer Delay ms";

DWORD ReadComponents() {
  return testbed::ReadMachineNumber(kComponentKey, kComponentValue);
}

DWORD ReadAnswerDelayMs() {
  return testbed::ReadMachineNumber(kComponentKey, kAnswerDelayValue);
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
