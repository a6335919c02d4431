// The Win32 registry calls of the host build, answered by the current PC.
#include <windows.h>

#include "pc.h"
#include "registry.h"

using win95::Pc;

LONG WINAPI RegCreateKeyA(HKEY hKey, LPCSTR lpSubKey, PHKEY phkResult) {
  return Pc::Current().registry().CreateKey(hKey, lpSubKey, phkResult, nullptr);
}

LONG WINAPI RegCreateKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD, LPSTR, DWORD, REGSAM, LPSECURITY_ATTRIBUTES,
                            PHKEY phkResult, LPDWORD lpdwDisposition) {
  return Pc::Current().registry().CreateKey(hKey, lpSubKey, phkResult, lpdwDisposition);
}

LONG WINAPI RegOpenKeyA(HKEY hKey, LPCSTR lpSubKey, PHKEY phkResult) {
  return Pc::Current().registry().OpenKey(hKey, lpSubKey, phkResult, true);
}

LONG WINAPI RegOpenKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD, REGSAM, PHKEY phkResult) {
  return Pc::Current().registry().OpenKey(hKey, lpSubKey, phkResult, false);
}

LONG WINAPI RegEnumKeyA(HKEY hKey, DWORD dwIndex, LPSTR lpName, DWORD cchName) {
  return Pc::Current().registry().EnumKey(hKey, dwIndex, lpName, cchName);
}

LONG WINAPI RegQueryValueExA(HKEY hKey, LPCSTR lpValueName, LPDWORD lpReserved, LPDWORD lpType, LPBYTE lpData,
                             LPDWORD lpcbData) {
  return Pc::Current().registry().QueryValue(hKey, lpValueName, lpReserved, lpType, lpData, lpcbData);
}

LONG WINAPI RegSetValueExA(HKEY hKey, LPCSTR lpValueName, DWORD, DWORD dwType, const BYTE* lpData, DWORD cbData) {
  return Pc::Current().registry().SetValueFromProgram(hKey, lpValueName, dwType, lpData, cbData);
}

LONG WINAPI RegDeleteValueA(HKEY hKey, LPCSTR lpValueName) {
  return Pc::Current().registry().DeleteValueFromProgram(hKey, lpValueName);
}

LONG WINAPI RegCloseKey(HKEY hKey) {
  return Pc::Current().registry().CloseKey(hKey);
}
