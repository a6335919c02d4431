// Counting the modems of the modem class key, with the diagnostics that tell
// a support person what was found.
#include <windows.h>

#include <string.h>

#include "common/registry_key.h"
#include "common/text.h"
#include "netdetect/modems.h"

namespace {

constexpr const char kModemClassKey[] = "System\\CurrentControlSet\\Services\\Class\\Modem";
// A direct cable between two PCs is listed as a modem but dials nothing.
constexpr const char kCablePrefix[] = "Serial cable";
constexpr size_t kCablePrefixLength = sizeof(kCablePrefix) - 1;
constexpr DWORD kSubkeyNameSize = 20;
constexpr DWORD kModelSize = 255;

// Whether the subkey describes a usable modem; its model name into `model`
// (room for kModelSize + 1).
bool IsUsableModem(const RegistryKey& modemClass, const char* subkeyName, char (&model)[kModelSize + 1]) {
  RegistryKey modem;
  if (modem.OpenWithAccess(modemClass.Handle(), subkeyName, KEY_READ) != ERROR_SUCCESS) return false;
  DWORD size = kModelSize;
  if (modem.QueryValue("Model", model, &size) != ERROR_SUCCESS) return false;
  TerminateReadText(model, sizeof(model), size);
  if (modem.QueryValue("Reset", nullptr, nullptr) != ERROR_SUCCESS) return false;
  return strncmp(model, kCablePrefix, kCablePrefixLength) != 0;
}

}  // namespace

int CountInstalledModems() {
  OutputDebugStringA("Asserting UMIMODEM database information...");
  RegistryKey modemClass;
  if (modemClass.OpenWithAccess(HKEY_LOCAL_MACHINE, kModemClassKey, KEY_ALL_ACCESS) != ERROR_SUCCESS) {
    OutputDebugStringA("Couldn't open Modem subkey");
    return 0;
  }
  int count = 0;
  char subkeyName[kSubkeyNameSize];
  for (DWORD index = 0; modemClass.EnumSubkey(index, subkeyName, kSubkeyNameSize) == ERROR_SUCCESS; ++index) {
    char model[kModelSize + 1];
    if (!IsUsableModem(modemClass, subkeyName, model)) continue;
    char found[sizeof("Found") + kSubkeyNameSize + 3 + kModelSize];
    FormatText(found, sizeof(found), "Found%s   %s", subkeyName, model);
    OutputDebugStringA(found);
    ++count;
  }
  return count;
}
