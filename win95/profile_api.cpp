// GetPrivateProfileStringA of the host build: reads the initialisation file
// from the PC's drives at every call, as Windows 95 does.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "drives.h"
#include "pc.h"
#include "profile.h"

using win95::Pc;

namespace {

// A file name without a path names a file in the Windows directory.
std::string ProfilePath(const win95::Drives& drives, const std::string& fileName) {
  if (fileName.find_first_of("\\/:") != std::string::npos) return fileName;
  return drives.WindowsDirectory() + "\\" + fileName;
}

}  // namespace

// The value, or the default when the file, section or key is missing (a
// missing file also sets the last error), cut to nSize - 1 characters and
// terminated; returns the characters copied. nSize 0 copies nothing.
// Listing sections or keys (a null section or key) is not modelled.
DWORD WINAPI GetPrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault, LPSTR lpReturnedString,
                                      DWORD nSize, LPCSTR lpFileName) {
  if (lpAppName == nullptr || lpKeyName == nullptr) {
    throw win95::Stuck("GetPrivateProfileStringA listing sections or keys is not modelled");
  }
  const win95::Drives& drives = Pc::Current().drives();
  const std::string path = ProfilePath(drives, lpFileName == nullptr ? "" : lpFileName);
  std::optional<std::string> value;
  if (auto text = drives.ReadFile(path)) {
    value = win95::ProfileValue(*text, lpAppName, lpKeyName);
  } else {
    drives.Attributes(path.c_str());
  }
  const std::string result = value ? *value : win95::ProfileDefault(lpDefault);
  if (nSize == 0) return 0;
  const DWORD copied = static_cast<DWORD>(std::min<size_t>(result.size(), nSize - 1));
  std::memcpy(lpReturnedString, result.data(), copied);
  lpReturnedString[copied] = '\0';
  return copied;
}
