#include "sequence/install_dlg.h"

LONG CInstallDlg::QueryRegValue(HKEY root, const char* subkey, const char* valueName, void* buffer, DWORD* size) {
  HKEY key = nullptr;
  const LONG opened = RegOpenKeyExA(root, subkey, 0, KEY_QUERY_VALUE, &key);
  if (opened != ERROR_SUCCESS) return opened;
  const LONG queried = RegQueryValueExA(key, valueName, nullptr, nullptr, static_cast<BYTE*>(buffer), size);
  if (queried != ERROR_SUCCESS) {
    RegCloseKey(key);
    return queried;
  }
  return RegCloseKey(key);
}

LONG CInstallDlg::WriteRegString(HKEY root, const char* subkey, const char* valueName, const char* text,
                                 DWORD byteCount) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  const LONG created = RegCreateKeyExA(root, subkey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                                       &key, &disposition);
  if (created != ERROR_SUCCESS) return created;
  const LONG set = RegSetValueExA(key, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), byteCount);
  if (set != ERROR_SUCCESS) {
    RegCloseKey(key);
    return set;
  }
  return RegCloseKey(key);
}
