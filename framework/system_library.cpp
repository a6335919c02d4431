#include "framework/system_library.h"

#include <string.h>

HMODULE LoadSystemLibrary(const char* fileName) {
  char path[MAX_PATH];
  const UINT directoryLength = GetSystemDirectoryA(path, sizeof(path));
  if (directoryLength == 0 || directoryLength >= sizeof(path)) return nullptr;
  const size_t nameLength = strlen(fileName);
  if (directoryLength + 1 + nameLength >= sizeof(path)) return nullptr;
  path[directoryLength] = '\\';
  memcpy(path + directoryLength + 1, fileName, nameLength + 1);
  return LoadLibraryA(path);
}
