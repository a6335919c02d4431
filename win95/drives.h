// The PC's drives: drive letters with a drive type, each holding its folders
// and files in memory; the Windows and system directories; and the file calls
// themselves (drive list and types, file search, attributes, copies).
#ifndef WIN95_DRIVES_H
#define WIN95_DRIVES_H

#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "folder_tree.h"

namespace win95 {

class Pc;

class Drives {
 public:
  explicit Drives(Pc& pc);

  // ---- Test interface. Windows paths are absolute, "C:\dir\file", with
  // letter case ignored as Windows ignores it.

  // An empty drive at `letter`. When the Windows or the system directory
  // lies on this drive, it is created there too.
  void AddDrive(char letter, UINT type);
  void SetDriveType(char letter, UINT type);
  // Removes everything on the drive (a CD taken out); the letter stays.
  void EmptyDrive(char letter);
  // The disc in the drive is taken out and kept aside (the drive reads as
  // empty), and put in again as it was.
  void TakeOutDisc(char letter);
  void PutInDisc(char letter);
  // Writes `bytes` to the file, creating its folders. Throws
  // std::invalid_argument for a path on no drive, where a file stands in the
  // way or a folder has the file's name.
  void WriteFile(const std::string& windowsPath, const std::string& bytes);
  // Creates the folder and the folders above it.
  void MakeFolder(const std::string& windowsPath);
  // The file's bytes; null for a folder or a path that is not there.
  std::optional<std::string> ReadFile(const std::string& windowsPath) const;
  // A file or folder is there.
  bool Exists(const std::string& windowsPath) const;
  bool IsFile(const std::string& windowsPath) const;
  // An absolute path on one of the PC's drives, whether or not it is there.
  bool OnDrive(const std::string& windowsPath) const;
  // The two paths name the same place on a drive: letter case, forward
  // slashes and "." and ".." count for nothing.
  static bool SamePath(const std::string& a, const std::string& b);
  // Removes the file, or the folder with all it holds.
  void RemoveFile(const std::string& windowsPath);
  // Where GetWindowsDirectoryA / GetSystemDirectoryA point; default
  // "C:\WINDOWS" and "C:\WINDOWS\SYSTEM". Created when their drive exists.
  void SetWindowsDirectory(const std::string& windowsPath);
  void SetSystemDirectory(const std::string& windowsPath);
  const std::string& WindowsDirectory() const { return windowsDirectory_; }
  // From now on GetWindowsDirectoryA fails: it returns 0 and writes nothing.
  void FailWindowsDirectory() { windowsDirectoryFails_ = true; }
  const std::string& SystemDirectory() const { return systemDirectory_; }

  // The search-handle count the program holds open.
  size_t OpenSearchCount() const { return searches_.size(); }

  // ---- The Win32 calls (files_api.cpp forwards to these). Failures set the
  // PC's last error.
  DWORD LogicalDriveStrings(DWORD bufferLength, LPSTR buffer) const;
  UINT DriveType(LPCSTR rootPathName) const;
  HANDLE FindFirst(LPCSTR pattern, LPWIN32_FIND_DATAA found);
  BOOL FindNext(HANDLE search, LPWIN32_FIND_DATAA found);
  BOOL FindEnd(HANDLE search);
  DWORD Attributes(LPCSTR path) const;
  BOOL Copy(LPCSTR existingPath, LPCSTR newPath, BOOL failIfExists);
  UINT WindowsDirectoryInto(LPSTR buffer, UINT size) const;
  static UINT CopyDirectory(const std::string& directory, LPSTR buffer, UINT size);

 private:
  struct Drive {
    UINT type = DRIVE_FIXED;
    FolderTree disc;
    std::optional<FolderTree> discTakenOut;  // while the disc is out
  };
  Drive& DriveNamed(char letter);
  // An absolute Windows path taken apart: its drive and its components, with
  // "." and ".." applied.
  struct Parsed {
    char letter = 0;
    FolderTree::Path parts;
    bool trailingSeparator = false;
  };
  struct FoundEntry {
    std::string name;
    bool directory = false;
    uint64_t size = 0;
  };

  static std::optional<Parsed> Parse(const std::string& windowsPath);
  const Drive* DriveOf(char letter) const;
  // The entry at the first `partCount` components of the path; null when it
  // is not there or its drive is missing.
  const FolderTree::Entry* EntryAt(const Parsed& parsed, size_t partCount) const;
  const FolderTree::Entry* EntryAt(const std::string& windowsPath) const;
  // The drive's files and folders as the path's drive holds them; throws
  // std::invalid_argument for a path on no drive.
  FolderTree& TreeOf(const Parsed& parsed, const std::string& windowsPath);
  // The last error for a path that is not there: the file is missing
  // (its folder exists) or the path is.
  DWORD MissingError(const Parsed& parsed) const;
  void CreateSystemFolders();
  void Fail(DWORD error) const;

  Pc& pc_;
  std::map<char, Drive> drives_;
  std::string windowsDirectory_ = "C:\\WINDOWS";
  std::string systemDirectory_ = "C:\\WINDOWS\\SYSTEM";
  bool windowsDirectoryFails_ = false;
  std::map<HANDLE, std::vector<FoundEntry>> searches_;  // entries still to report
  uintptr_t nextSearch_ = 0x20000;
};

}  // namespace win95

#endif  // WIN95_DRIVES_H
