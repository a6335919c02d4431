#include "framework/system_library.h"

#include <string.h>

bool SystemLibrary::Load() {
  if (IsLoaded()) return true;
  char path[MAX_PATH];
  const UINT directoryLength = GetSystemDirectoryA(path, sizeof(path));
  if (directoryLength == 0 || directoryLength >= sizeof(path)) return false;
  const size_t nameLength = strlen(m_pszFileName);
  if (directoryLength + 1 + nameLength >= sizeof(path)) return false;
  path[directoryLength] = '\\';
  memcpy(path + directoryLength + 1, m_pszFileName, nameLength + 1);
  m_hModule = LoadLibraryA(path);
  return IsLoaded();
}

void SystemLibrary::Free() {
  if (m_hModule != nullptr) FreeLibrary(m_hModule);
  m_hModule = nullptr;
}

FARPROC SystemLibrary::FindExport(const char* name) const {
  return m_hModule != nullptr ? GetProcAddress(m_hModule, name) : nullptr;
}
