// The Win32 registry calls of the host build, answered by the current PC.
#include <windows.h>

#include <string>

#include "faults.h"
#include "pc.h"
#include "registry.h"

using win95::Fault;
using win95::Pc;

namespace {

// A key that fails to open or to be created hands back no handle.
bool OpenFails(const char* call, LPCSTR subKey, PHKEY result) {
  if (!Pc::Current().faults().Fails(Fault::kRegistryOpen, call, subKey ? subKey : "")) return false;
  if (result != nullptr) *result = nullptr;
  return true;
}

bool QueryFails(const char* call, LPCSTR name) {
  return Pc::Current().faults().Fails(Fault::kRegistryQuery, call, name ? name : "");
}

bool SetFails(const char* call, LPCSTR name) {
  return Pc::Current().faults().Fails(Fault::kRegistrySet, call, name ? name : "");
}

}  // namespace

LONG WINAPI RegCreateKeyA(HKEY hKey, LPCSTR lpSubKey, PHKEY phkResult) {
  if (OpenFails("RegCreateKeyA", lpSubKey, phkResult)) return ERROR_ACCESS_DENIED;
  return Pc::Current().registry().CreateKey(hKey, lpSubKey, phkResult, nullptr);
}

LONG WINAPI RegCreateKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD, LPSTR, DWORD, REGSAM, LPSECURITY_ATTRIBUTES,
                            PHKEY phkResult, LPDWORD lpdwDisposition) {
  if (OpenFails("RegCreateKeyExA", lpSubKey, phkResult)) return ERROR_ACCESS_DENIED;
  return Pc::Current().registry().CreateKey(hKey, lpSubKey, phkResult, lpdwDisposition);
}

LONG WINAPI RegOpenKeyA(HKEY hKey, LPCSTR lpSubKey, PHKEY phkResult) {
  if (OpenFails("RegOpenKeyA", lpSubKey, phkResult)) return ERROR_ACCESS_DENIED;
  return Pc::Current().registry().OpenKey(hKey, lpSubKey, phkResult, true);
}

LONG WINAPI RegOpenKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD, REGSAM, PHKEY phkResult) {
  if (OpenFails("RegOpenKeyExA", lpSubKey, phkResult)) return ERROR_ACCESS_DENIED;
  return Pc::Current().registry().OpenKey(hKey, lpSubKey, phkResult, false);
}

LONG WINAPI RegEnumKeyA(HKEY hKey, DWORD dwIndex, LPSTR lpName, DWORD cchName) {
  if (QueryFails("RegEnumKeyA", nullptr)) return ERROR_ACCESS_DENIED;
  return Pc::Current().registry().EnumKey(hKey, dwIndex, lpName, cchName);
}

LONG WINAPI RegQueryValueExA(HKEY hKey, LPCSTR lpValueName, LPDWORD lpReserved, LPDWORD lpType, LPBYTE lpData,
                             LPDWORD lpcbData) {
  if (QueryFails("RegQueryValueExA", lpValueName)) return ERROR_ACCESS_DENIED;
  return Pc::Current().registry().QueryValue(hKey, lpValueName, lpReserved, lpType, lpData, lpcbData);
}

LONG WINAPI RegSetValueExA(HKEY hKey, LPCSTR lpValueName, DWORD, DWORD dwType, const BYTE* lpData, DWORD cbData) {
  if (SetFails("RegSetValueExA", lpValueName)) return ERROR_ACCESS_DENIED;
  return Pc::Current().registry().SetValueFromProgram(hKey, lpValueName, dwType, lpData, cbData);
}

LONG WINAPI RegDeleteValueA(HKEY hKey, LPCSTR lpValueName) {
  if (SetFails("RegDeleteValueA", lpValueName)) return ERROR_ACCESS_DENIED;
  return Pc::Current().registry().DeleteValueFromProgram(hKey, lpValueName);
}

LONG WINAPI RegCloseKey(HKEY hKey) {
  return Pc::Current().registry().CloseKey(hKey);
}
