#include "common/registry_access.h"

#include <string.h>

#include "common/registry_key.h"
#include "common/registry_places.h"
#include "common/text.h"

namespace {

// The longest text the launcher reads from the registry.
constexpr DWORD kLongestRegText = 260;

// What writing a value came to: the codes of creating the key, of setting the
// value (not tried when the create failed) and of closing the key.
struct WriteCodes {
  LONG created;
  LONG set;
  LONG closed;
};

// The one way a value is written: into the key just created (`created` the
// code of that), with exactly the bytes asked for; the key is closed after.
WriteCodes WriteValue(RegistryKey& key, LONG created, const char* valueName, DWORD type, const void* data,
                      DWORD byteCount) {
  if (created != ERROR_SUCCESS) return WriteCodes{created, created, ERROR_SUCCESS};
  const LONG set = key.SetValue(valueName, type, data, byteCount);
  return WriteCodes{created, set, key.Close()};
}

}  // namespace

LONG WriteRegValue(HKEY root, const char* subkey, const char* valueName, const void* data, DWORD byteCount,
                   DWORD type) {
  RegistryKey key;
  return WriteValue(key, key.Create(root, subkey), valueName, type, data, byteCount).set;
}

LONG WriteRegString(HKEY root, const char* subkey, const char* valueName, const char* text, DWORD byteCount) {
  RegistryKey key;
  const WriteCodes codes = WriteValue(key, key.CreateWithAllAccess(root, subkey), valueName, REG_SZ, text, byteCount);
  return codes.set != ERROR_SUCCESS ? codes.set : codes.closed;
}

int SetRunOnceCommand(const char* valueName, const char* text) {
  RegistryKey key;
  const DWORD byteCount = static_cast<DWORD>(strlen(text) + 1);
  const WriteCodes codes =
      WriteValue(key, key.CreateWithAllAccess(HKEY_CURRENT_USER, kRunOnceKey), valueName, REG_SZ, text, byteCount);
  return codes.set == ERROR_SUCCESS ? 1 : 0;
}

LONG ReadRegValue(HKEY root, const char* subkey, const char* valueName, void* buffer, DWORD* size) {
  RegistryKey key;
  const LONG opened = key.Open(root, subkey);
  if (opened != ERROR_SUCCESS) return opened;
  return key.QueryValue(valueName, buffer, size);
}

LONG QueryRegValue(HKEY root, const char* subkey, const char* valueName, void* buffer, DWORD* size) {
  RegistryKey key;
  const LONG opened = key.OpenForQuery(root, subkey);
  if (opened != ERROR_SUCCESS) return opened;
  const LONG queried = key.QueryValue(valueName, buffer, size);
  const LONG closed = key.Close();
  return queried != ERROR_SUCCESS ? queried : closed;
}

LONG ReadRegText(HKEY root, const char* subkey, const char* valueName, char* text, DWORD size) {
  // Windows leaves a buffer undefined when a read fails, so the value is read
  // into a scratch buffer and taken over only when the read succeeded.
  char scratch[kLongestRegText] = {};
  if (size > sizeof(scratch)) size = sizeof(scratch);
  DWORD returned = size;
  const LONG result = ReadRegValue(root, subkey, valueName, scratch, &returned);
  if (result != ERROR_SUCCESS) return result;
  if (returned > size) returned = size;
  memcpy(text, scratch, returned);
  text[returned] = '\0';
  return result;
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
