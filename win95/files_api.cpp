// The Win32 drive and file calls of the host build, answered by the current PC.
#include <windows.h>

#include <string>

#include "drives.h"
#include "faults.h"
#include "pc.h"

using win95::Fault;
using win95::Pc;

namespace {

// A file that is in use by another program cannot be replaced.
constexpr DWORD kSharingViolation = 32;

}  // namespace

DWORD WINAPI GetLogicalDriveStringsA(DWORD nBufferLength, LPSTR lpBuffer) {
  return Pc::Current().drives().LogicalDriveStrings(nBufferLength, lpBuffer);
}

UINT WINAPI GetDriveTypeA(LPCSTR lpRootPathName) {
  return Pc::Current().drives().DriveType(lpRootPathName);
}

HANDLE WINAPI FindFirstFileA(LPCSTR lpFileName, LPWIN32_FIND_DATAA lpFindFileData) {
  if (Pc::Current().faults().Fails(Fault::kFileFind, "FindFirstFileA", lpFileName ? lpFileName : "")) {
    SetLastError(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  return Pc::Current().drives().FindFirst(lpFileName, lpFindFileData);
}

BOOL WINAPI FindNextFileA(HANDLE hFindFile, LPWIN32_FIND_DATAA lpFindFileData) {
  return Pc::Current().drives().FindNext(hFindFile, lpFindFileData);
}

BOOL WINAPI FindClose(HANDLE hFindFile) {
  return Pc::Current().drives().FindEnd(hFindFile);
}

BOOL WINAPI CopyFileA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName, BOOL bFailIfExists) {
  if (Pc::Current().faults().Fails(Fault::kFileCopy, "CopyFileA", lpNewFileName ? lpNewFileName : "")) {
    SetLastError(kSharingViolation);
    return FALSE;
  }
  return Pc::Current().drives().Copy(lpExistingFileName, lpNewFileName, bFailIfExists);
}

DWORD WINAPI GetFileAttributesA(LPCSTR lpFileName) {
  return Pc::Current().drives().Attributes(lpFileName);
}

UINT WINAPI GetWindowsDirectoryA(LPSTR lpBuffer, UINT uSize) {
  return Pc::Current().drives().WindowsDirectoryInto(lpBuffer, uSize);
}

UINT WINAPI GetSystemDirectoryA(LPSTR lpBuffer, UINT uSize) {
  return win95::Drives::CopyDirectory(Pc::Current().drives().SystemDirectory(), lpBuffer, uSize);
}
