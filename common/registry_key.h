// A registry key handle that closes itself: opened or created by one of the
// ways the launcher uses, closed when it goes out of scope or when its
// closing code is wanted.
#ifndef COMMON_REGISTRY_KEY_H
#define COMMON_REGISTRY_KEY_H

#include <windows.h>

class RegistryKey {
 public:
  RegistryKey() = default;
  ~RegistryKey() { Close(); }
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;

  // Each returns the Win32 code of its call (ERROR_SUCCESS = 0); the key is
  // held only when it succeeded.
  // RegCreateKeyA: creates missing keys.
  LONG Create(HKEY root, const char* subkey);
  // RegCreateKeyExA: no class, non-volatile, all access, default security.
  LONG CreateWithAllAccess(HKEY root, const char* subkey);
  // RegOpenKeyA.
  LONG Open(HKEY root, const char* subkey);
  // RegOpenKeyExA with KEY_QUERY_VALUE.
  LONG OpenForQuery(HKEY root, const char* subkey);
  // RegOpenKeyExA with the given access; `root` may be another held key.
  LONG OpenWithAccess(HKEY root, const char* subkey, REGSAM access);

  // RegSetValueExA with the given type and exactly `byteCount` bytes.
  LONG SetValue(const char* valueName, DWORD type, const void* data, DWORD byteCount) const;
  // RegQueryValueExA without the type: `size` holds the buffer's size and
  // receives the bytes returned (buffer and size may both be null).
  LONG QueryValue(const char* valueName, void* buffer, DWORD* size) const;

  // RegEnumKeyA: the name of subkey `index` into `name` of `size` bytes.
  LONG EnumSubkey(DWORD index, char* name, DWORD size) const;
  // The handle, to open subkeys below it; null when no key is held.
  HKEY Handle() const { return m_hKey; }
  // Closes the key when held; returns RegCloseKey's code (ERROR_SUCCESS when
  // none was held).
  LONG Close();

 private:
  HKEY m_hKey = nullptr;
};

#endif  // COMMON_REGISTRY_KEY_H
