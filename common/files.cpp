#include "common/files.h"

#include <windows.h>

#include "common/scoped_handle.h"

int FileExists(const char* path) {
  WIN32_FIND_DATAA found;
  const ScopedFind search(FindFirstFileA(path, &found));
  return search.IsValid() ? 1 : 0;
}
