#include "common/files.h"

#include <string.h>
#include <windows.h>

#include "common/scoped_handle.h"

namespace {

// The characters a file search reads as a pattern: '*' and '?', and '<',
// '>' and '"', which Windows NT's search takes as patterns too. No file name
// holds any of them.
constexpr const char kPatternCharacters[] = "*?<>\"";

bool HoldsPattern(const char* path) {
  for (const char* at = path; *at != '\0'; ++at) {
    if (strchr(kPatternCharacters, *at) != nullptr) return true;
  }
  return false;
}

}  // namespace

int FileExists(const char* path) {
  if (HoldsPattern(path)) return 0;
  WIN32_FIND_DATAA found;
  const ScopedFind search(FindFirstFileA(path, &found));
  if (!search.IsValid()) return 0;
  return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ? 1 : 0;
}
