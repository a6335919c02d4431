#include "sequence/registry_access.h"

#include <string.h>

#include "app/text.h"
#include "sequence/registry_places.h"

LONG WriteRegValue(HKEY root, const char* subkey, const char* valueName, const void* data, DWORD byteCount,
                   DWORD type) {
  HKEY key = nullptr;
  const LONG created = RegCreateKeyA(root, subkey, &key);
  if (created != ERROR_SUCCESS) return created;
  const LONG set = RegSetValueExA(key, valueName, 0, type, static_cast<const BYTE*>(data), byteCount);
  RegCloseKey(key);
  return set;
}

LONG ReadRegValue(HKEY root, const char* subkey, const char* valueName, void* buffer, DWORD* size) {
  HKEY key = nullptr;
  const LONG opened = RegOpenKeyA(root, subkey, &key);
  if (opened != ERROR_SUCCESS) return opened;
  const LONG queried = RegQueryValueExA(key, valueName, nullptr, nullptr, static_cast<BYTE*>(buffer), size);
  RegCloseKey(key);
  return queried;
}

LONG ReadRegText(HKEY root, const char* subkey, const char* valueName, char* text, DWORD capacity) {
  // Windows leaves a buffer undefined when a read fails, so the value is read
  // into a scratch buffer and taken over only when the read succeeded.
  char scratch[261] = {};
  if (capacity > sizeof(scratch)) capacity = sizeof(scratch);
  DWORD size = capacity;
  const LONG result = ReadRegValue(root, subkey, valueName, scratch, &size);
  if (result != ERROR_SUCCESS) return result;
  memcpy(text, scratch, size < capacity ? size : capacity);
  TerminateReadText(text, capacity, size);
  return result;
}

int SetRunOnceCommand(const char* valueName, const char* text) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, kRunOnceKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                      &key, &disposition) != ERROR_SUCCESS) {
    return 0;
  }
  const DWORD byteCount = static_cast<DWORD>(strlen(text) + 1);
  const LONG set = RegSetValueExA(key, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), byteCount);
  RegCloseKey(key);
  return set == ERROR_SUCCESS ? 1 : 0;
}

LONG SetAutoRunPolicy(int on) {
  const BYTE policy[4] = {static_cast<BYTE>(on == 1 ? 0x95 : 0xB5), 0, 0, 0};
  return WriteRegValue(HKEY_CURRENT_USER, kExplorerPolicyKey, kAutoRunPolicyValue, policy, sizeof(policy),
                       REG_BINARY);
}

int SetAutoDial(int on) {
  BYTE enable[4] = {0, 0, 0, 0};
  if (on == 1) enable[0] = 1;
  WriteRegValue(HKEY_CURRENT_USER, kInternetSettingsKey, kAutoDialValue, enable, sizeof(enable), REG_BINARY);
  return 1;
}
