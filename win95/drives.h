// The PC's drives: drive letters mapped to folders of the host with a drive
// type, so that the file calls of the program work on real files in a test's
// temporary folder; the Windows and system directories; and the file calls
// themselves (drive list and types, file search, attributes, copies).
#ifndef WIN95_DRIVES_H
#define WIN95_DRIVES_H

#include <windows.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace win95 {

class Pc;

class Drives {
 public:
  explicit Drives(Pc& pc);

  // ---- Test interface. Windows paths are absolute, "C:\dir\file", with
  // letter case ignored as Windows ignores it.

  // Maps `letter` to `hostFolder` (created if missing). When the Windows or
  // the system directory lies on this drive, it is created there too.
  void AddDrive(char letter, UINT type, const std::filesystem::path& hostFolder);
  void SetDriveType(char letter, UINT type);
  // Removes everything on the drive (a CD taken out); the letter stays.
  void EmptyDrive(char letter);
  // The disc in the drive is taken out and kept aside (the drive reads as
  // empty), and put in again as it was.
  void TakeOutDisc(char letter);
  void PutInDisc(char letter);
  // Writes `bytes` to the file, creating its folders.
  void WriteFile(const std::string& windowsPath, const std::string& bytes);
  std::optional<std::string> ReadFile(const std::string& windowsPath) const;
  bool Exists(const std::string& windowsPath) const;
  void RemoveFile(const std::string& windowsPath);
  // Where GetWindowsDirectoryA / GetSystemDirectoryA point; default
  // "C:\WINDOWS" and "C:\WINDOWS\SYSTEM". Created when their drive exists.
  void SetWindowsDirectory(const std::string& windowsPath);
  void SetSystemDirectory(const std::string& windowsPath);
  const std::string& WindowsDirectory() const { return windowsDirectory_; }
  // From now on GetWindowsDirectoryA fails: it returns 0 and writes nothing.
  void FailWindowsDirectory() { windowsDirectoryFails_ = true; }
  const std::string& SystemDirectory() const { return systemDirectory_; }

  // The host path of an absolute Windows path on a mapped drive: each
  // component that exists on the host is taken with its host spelling, the
  // rest as given. Null for a path that is not absolute or not on a drive.
  std::optional<std::filesystem::path> HostPath(const std::string& windowsPath) const;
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
  BOOL Copy(LPCSTR existingPath, LPCSTR newPath, BOOL failIfExists) const;
  UINT WindowsDirectoryInto(LPSTR buffer, UINT size) const;
  static UINT CopyDirectory(const std::string& directory, LPSTR buffer, UINT size);

 private:
  struct Drive {
    UINT type = DRIVE_FIXED;
    std::filesystem::path folder;
    bool discOut = false;  // its disc lies in the folder beside, ".disc"
  };
  Drive& DriveNamed(char letter);
  // An absolute Windows path taken apart: its drive and its components, with
  // "." and ".." applied.
  struct Parsed {
    char letter = 0;
    std::vector<std::string> parts;
    bool trailingSeparator = false;
  };
  struct FoundEntry {
    std::string name;
    bool directory = false;
    uint64_t size = 0;
  };

  static std::optional<Parsed> Parse(const std::string& windowsPath);
  const Drive* DriveOf(char letter) const;
  std::optional<std::filesystem::path> HostPathOf(const Parsed& parsed, size_t partCount) const;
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
