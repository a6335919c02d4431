#include "drives.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "names.h"
#include "pc.h"
#include "system.h"
#include "wildcard.h"

namespace win95 {

namespace fs = std::filesystem;

namespace {

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

bool IsDirectory(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

bool IsFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// The entry of `folder` whose name equals `name` ignoring letter case; the
// name as given when there is none.
fs::path ChildAsOnHost(const fs::path& folder, const std::string& name) {
  std::error_code error;
  if (fs::is_directory(folder, error)) {
    for (const auto& entry : fs::directory_iterator(folder, error)) {
      const std::string found = entry.path().filename().string();
      if (SameName(found, name)) return folder / found;
    }
  }
  return folder / name;
}

}  // namespace

Drives::Drives(Pc& pc) : pc_(pc) {}

std::optional<Drives::Parsed> Drives::Parse(const std::string& windowsPath) {
  if (windowsPath.size() < 2 || !std::isalpha(static_cast<unsigned char>(windowsPath[0])) || windowsPath[1] != ':') {
    return std::nullopt;
  }
  const std::string rest = windowsPath.substr(2);
  if (!rest.empty() && !IsSeparator(rest[0])) return std::nullopt;
  Parsed parsed;
  parsed.letter = static_cast<char>(std::toupper(static_cast<unsigned char>(windowsPath[0])));
  for (const std::string& part : SplitPath(rest)) {
    if (part == ".") continue;
    if (part == "..") {
      if (!parsed.parts.empty()) parsed.parts.pop_back();
      continue;
    }
    parsed.parts.push_back(part);
  }
  parsed.trailingSeparator = !parsed.parts.empty() && IsSeparator(rest.back());
  return parsed;
}

const Drives::Drive* Drives::DriveOf(char letter) const {
  auto it = drives_.find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
  return it == drives_.end() ? nullptr : &it->second;
}

std::optional<fs::path> Drives::HostPathOf(const Parsed& parsed, size_t partCount) const {
  const Drive* drive = DriveOf(parsed.letter);
  if (drive == nullptr) return std::nullopt;
  fs::path path = drive->folder;
  for (size_t i = 0; i < partCount && i < parsed.parts.size(); ++i) path = ChildAsOnHost(path, parsed.parts[i]);
  return path;
}

std::optional<fs::path> Drives::HostPath(const std::string& windowsPath) const {
  auto parsed = Parse(windowsPath);
  if (!parsed) return std::nullopt;
  return HostPathOf(*parsed, parsed->parts.size());
}

DWORD Drives::MissingError(const Parsed& parsed) const {
  if (parsed.parts.empty()) return ERROR_PATH_NOT_FOUND;
  auto folder = HostPathOf(parsed, parsed.parts.size() - 1);
  return folder && IsDirectory(*folder) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
}

void Drives::Fail(DWORD error) const {
  pc_.system().SetLastError(error);
}

// ---- Test interface --------------------------------------------------------

void Drives::AddDrive(char letter, UINT type, const fs::path& hostFolder) {
  fs::create_directories(hostFolder);
  drives_[static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))] = Drive{type, hostFolder};
  CreateSystemFolders();
}

void Drives::SetDriveType(char letter, UINT type) {
  auto it = drives_.find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
  if (it == drives_.end()) throw std::invalid_argument(std::string("no drive ") + letter);
  it->second.type = type;
}

Drives::Drive& Drives::DriveNamed(char letter) {
  auto it = drives_.find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
  if (it == drives_.end()) throw std::invalid_argument(std::string("no drive ") + letter);
  return it->second;
}

void Drives::EmptyDrive(char letter) {
  for (const auto& entry : fs::directory_iterator(DriveNamed(letter).folder)) fs::remove_all(entry.path());
}

void Drives::TakeOutDisc(char letter) {
  Drive& drive = DriveNamed(letter);
  if (drive.discOut) throw std::logic_error(std::string("the disc of drive ") + letter + " is out already");
  fs::path aside = drive.folder;
  aside += ".disc";
  fs::remove_all(aside);
  fs::rename(drive.folder, aside);
  fs::create_directories(drive.folder);
  drive.discOut = true;
}

void Drives::PutInDisc(char letter) {
  Drive& drive = DriveNamed(letter);
  if (!drive.discOut) throw std::logic_error(std::string("no disc of drive ") + letter + " is out");
  fs::path aside = drive.folder;
  aside += ".disc";
  fs::remove_all(drive.folder);
  fs::rename(aside, drive.folder);
  drive.discOut = false;
}

void Drives::WriteFile(const std::string& windowsPath, const std::string& bytes) {
  auto path = HostPath(windowsPath);
  if (!path) throw std::invalid_argument("not a path on a drive: " + windowsPath);
  fs::create_directories(path->parent_path());
  std::ofstream out(*path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path->string());
}

std::optional<std::string> Drives::ReadFile(const std::string& windowsPath) const {
  auto path = HostPath(windowsPath);
  if (!path || !IsFile(*path)) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool Drives::Exists(const std::string& windowsPath) const {
  auto path = HostPath(windowsPath);
  std::error_code error;
  return path && fs::exists(*path, error);
}

void Drives::RemoveFile(const std::string& windowsPath) {
  if (auto path = HostPath(windowsPath)) fs::remove_all(*path);
}

void Drives::SetWindowsDirectory(const std::string& windowsPath) {
  windowsDirectory_ = windowsPath;
  CreateSystemFolders();
}

void Drives::SetSystemDirectory(const std::string& windowsPath) {
  systemDirectory_ = windowsPath;
  CreateSystemFolders();
}

void Drives::CreateSystemFolders() {
  for (const std::string* directory : {&windowsDirectory_, &systemDirectory_}) {
    if (auto path = HostPath(*directory)) fs::create_directories(*path);
  }
}

// ---- Win32 calls -----------------------------------------------------------

// "A:\", "C:\", ... each with its terminator, then one more terminator.
// Returns the characters written without the last terminator, or the size
// needed (with it) when the buffer is too small; nothing is written then.
DWORD Drives::LogicalDriveStrings(DWORD bufferLength, LPSTR buffer) const {
  const DWORD length = static_cast<DWORD>(drives_.size() * 4);
  if (buffer == nullptr || bufferLength < length + 1) return length + 1;
  char* out = buffer;
  for (const auto& drive : drives_) {
    *out++ = drive.first;
    *out++ = ':';
    *out++ = '\\';
    *out++ = '\0';
  }
  *out = '\0';
  return length;
}

// Only the drive letter and its colon are looked at, as Wine does.
UINT Drives::DriveType(LPCSTR rootPathName) const {
  if (rootPathName == nullptr) throw Stuck("GetDriveTypeA of the current drive is not modelled");
  if (!std::isalpha(static_cast<unsigned char>(rootPathName[0])) || rootPathName[1] != ':') return DRIVE_NO_ROOT_DIR;
  const Drive* drive = DriveOf(rootPathName[0]);
  return drive == nullptr ? DRIVE_NO_ROOT_DIR : drive->type;
}

namespace {

void Fill(LPWIN32_FIND_DATAA found, const std::string& name, bool directory, uint64_t size) {
  std::memset(found, 0, sizeof(*found));
  found->dwFileAttributes = directory ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
  found->nFileSizeHigh = static_cast<DWORD>(size >> 32);
  found->nFileSizeLow = static_cast<DWORD>(size & 0xffffffffu);
  const size_t length = std::min(name.size(), sizeof(found->cFileName) - 1);
  std::memcpy(found->cFileName, name.data(), length);
}

}  // namespace

// Matches the last component of `pattern` against the entries of its folder
// ("." and ".." included, except in a drive's root), in name order.
HANDLE Drives::FindFirst(LPCSTR pattern, LPWIN32_FIND_DATAA found) {
  auto parsed = Parse(pattern == nullptr ? "" : pattern);
  if (!parsed) {
    Fail(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  const size_t folderParts = parsed->parts.empty() ? 0 : parsed->parts.size() - 1;
  auto folder = HostPathOf(*parsed, folderParts);
  if (!folder || !IsDirectory(*folder)) {
    Fail(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  if (parsed->parts.empty() || parsed->trailingSeparator) {
    Fail(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }

  const std::string& last = parsed->parts.back();
  std::vector<FoundEntry> entries;
  if (folderParts > 0) {
    for (const char* dots : {".", ".."}) {
      if (MatchesPattern(dots, last)) entries.push_back(FoundEntry{dots, true, 0});
    }
  }
  std::vector<FoundEntry> named;
  for (const auto& entry : fs::directory_iterator(*folder)) {
    const std::string name = entry.path().filename().string();
    if (!MatchesPattern(name, last)) continue;
    std::error_code error;
    const bool directory = entry.is_directory(error);
    named.push_back(FoundEntry{name, directory, directory ? 0 : static_cast<uint64_t>(entry.file_size(error))});
  }
  std::sort(named.begin(), named.end(),
            [](const FoundEntry& a, const FoundEntry& b) { return NameLess()(a.name, b.name); });
  entries.insert(entries.end(), named.begin(), named.end());
  if (entries.empty()) {
    Fail(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }

  Fill(found, entries.front().name, entries.front().directory, entries.front().size);
  entries.erase(entries.begin());
  HANDLE search = reinterpret_cast<HANDLE>(nextSearch_);
  nextSearch_ += 4;
  searches_.emplace(search, std::move(entries));
  return search;
}

BOOL Drives::FindNext(HANDLE search, LPWIN32_FIND_DATAA found) {
  auto it = searches_.find(search);
  if (it == searches_.end()) {
    Fail(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (it->second.empty()) {
    Fail(ERROR_NO_MORE_FILES);
    return FALSE;
  }
  const FoundEntry next = it->second.front();
  it->second.erase(it->second.begin());
  Fill(found, next.name, next.directory, next.size);
  return TRUE;
}

BOOL Drives::FindEnd(HANDLE search) {
  if (searches_.erase(search) == 1) return TRUE;
  Fail(ERROR_INVALID_HANDLE);
  return FALSE;
}

// A path on a letter that is not mapped is a missing file here, as Wine
// reports it.
DWORD Drives::Attributes(LPCSTR path) const {
  auto parsed = Parse(path == nullptr ? "" : path);
  if (!parsed) {
    Fail(ERROR_PATH_NOT_FOUND);
    return INVALID_FILE_ATTRIBUTES;
  }
  auto host = HostPathOf(*parsed, parsed->parts.size());
  if (!host) {
    Fail(ERROR_FILE_NOT_FOUND);
    return INVALID_FILE_ATTRIBUTES;
  }
  if (IsDirectory(*host)) return FILE_ATTRIBUTE_DIRECTORY;
  if (IsFile(*host)) {
    if (!parsed->trailingSeparator) return FILE_ATTRIBUTE_ARCHIVE;
    Fail(ERROR_PATH_NOT_FOUND);
    return INVALID_FILE_ATTRIBUTES;
  }
  Fail(MissingError(*parsed));
  return INVALID_FILE_ATTRIBUTES;
}

BOOL Drives::Copy(LPCSTR existingPath, LPCSTR newPath, BOOL failIfExists) const {
  auto source = Parse(existingPath == nullptr ? "" : existingPath);
  auto target = Parse(newPath == nullptr ? "" : newPath);
  auto sourceHost = source ? HostPathOf(*source, source->parts.size()) : std::nullopt;
  auto targetHost = target ? HostPathOf(*target, target->parts.size()) : std::nullopt;
  if (!sourceHost || !targetHost) {
    Fail(ERROR_PATH_NOT_FOUND);
    return FALSE;
  }
  if (IsDirectory(*sourceHost) || IsDirectory(*targetHost)) {
    Fail(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  if (!IsFile(*sourceHost)) {
    Fail(MissingError(*source));
    return FALSE;
  }
  if (!IsDirectory(targetHost->parent_path())) {
    Fail(ERROR_PATH_NOT_FOUND);
    return FALSE;
  }
  if (failIfExists && IsFile(*targetHost)) {
    Fail(ERROR_FILE_EXISTS);
    return FALSE;
  }
  std::error_code error;
  fs::copy_file(*sourceHost, *targetHost, fs::copy_options::overwrite_existing, error);
  if (error) {
    Fail(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  return TRUE;
}

UINT Drives::WindowsDirectoryInto(LPSTR buffer, UINT size) const {
  return windowsDirectoryFails_ ? 0 : CopyDirectory(windowsDirectory_, buffer, size);
}

// The directory and its terminator when `size` has room for both, returning
// its length; else nothing written and the size needed.
UINT Drives::CopyDirectory(const std::string& directory, LPSTR buffer, UINT size) {
  const UINT length = static_cast<UINT>(directory.size());
  if (buffer == nullptr || size <= length) return length + 1;
  std::memcpy(buffer, directory.c_str(), length + 1);
  return length;
}

}  // namespace win95
