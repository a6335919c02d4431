#include "common/registry_key.h"

namespace {

// Windows leaves the handle undefined when an open or create fails.
LONG Keep(LONG result, HKEY& key) {
  if (result != ERROR_SUCCESS) key = nullptr;
  return result;
}

}  // namespace

LONG RegistryKey::Create(HKEY root, const char* subkey) {
  Close();
  return Keep(RegCreateKeyA(root, subkey, &m_hKey), m_hKey);
}

LONG RegistryKey::CreateWithAllAccess(HKEY root, const char* subkey) {
  Close();
  DWORD disposition = 0;
  return Keep(RegCreateKeyExA(root, subkey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &m_hKey,
                              &disposition),
              m_hKey);
}

LONG RegistryKey::Open(HKEY root, const char* subkey) {
  Close();
  return Keep(RegOpenKeyA(root, subkey, &m_hKey), m_hKey);
}

LONG RegistryKey::OpenForQuery(HKEY root, const char* subkey) {
  Close();
  return Keep(RegOpenKeyExA(root, subkey, 0, KEY_QUERY_VALUE, &m_hKey), m_hKey);
}

LONG RegistryKey::OpenWithAccess(HKEY root, const char* subkey, REGSAM access) {
  Close();
  return Keep(RegOpenKeyExA(root, subkey, 0, access, &m_hKey), m_hKey);
}

LONG RegistryKey::EnumSubkey(DWORD index, char* name, DWORD size) const {
  return RegEnumKeyA(m_hKey, index, name, size);
}

LONG RegistryKey::SetValue(const char* valueName, DWORD type, const void* data, DWORD byteCount) const {
  return RegSetValueExA(m_hKey, valueName, 0, type, static_cast<const BYTE*>(data), byteCount);
}

LONG RegistryKey::QueryValue(const char* valueName, void* buffer, DWORD* size) const {
  return RegQueryValueExA(m_hKey, valueName, nullptr, nullptr, static_cast<BYTE*>(buffer), size);
}

LONG RegistryKey::Close() {
  if (m_hKey == nullptr) return ERROR_SUCCESS;
  const LONG closed = RegCloseKey(m_hKey);
  m_hKey = nullptr;
  return closed;
}
