#include "drives.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>

#include "names.h"
#include "pc.h"
#include "system.h"
#include "wildcard.h"

namespace win95 {

namespace {

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

bool IsFolder(const FolderTree::Entry* entry) {
  return entry != nullptr && entry->folder;
}

bool IsFileEntry(const FolderTree::Entry* entry) {
  return entry != nullptr && !entry->folder;
}

char DriveLetter(char letter) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

// "X:" alone or followed by a separator.
bool IsAbsolute(const std::string& windowsPath) {
  return windowsPath.size() >= 2 && std::isalpha(static_cast<unsigned char>(windowsPath[0])) && windowsPath[1] == ':' &&
         (windowsPath.size() == 2 || IsSeparator(windowsPath[2]));
}

}  // namespace

Drives::Drives(Pc& pc) : pc_(pc) {}

std::optional<Drives::Parsed> Drives::Parse(const std::string& windowsPath) {
  if (!IsAbsolute(windowsPath)) return std::nullopt;
  Parsed parsed;
  parsed.letter = DriveLetter(windowsPath[0]);
  parsed.parts.reserve(static_cast<size_t>(std::count_if(windowsPath.begin(), windowsPath.end(), IsSeparator)));
  // "." stays where it is, ".." goes up, never above the root.
  ForEachPathPart(std::string_view(windowsPath).substr(2), [&parsed](std::string_view part) {
    if (part == "..") {
      if (!parsed.parts.empty()) parsed.parts.pop_back();
    } else if (part != ".") {
      parsed.parts.emplace_back(part);
    }
    return true;
  });
  parsed.trailingSeparator = !parsed.parts.empty() && IsSeparator(windowsPath.back());
  return parsed;
}

const Drives::Drive* Drives::DriveOf(char letter) const {
  auto it = drives_.find(DriveLetter(letter));
  return it == drives_.end() ? nullptr : &it->second;
}

const FolderTree::Entry* Drives::EntryAt(const Parsed& parsed, size_t partCount) const {
  const Drive* drive = DriveOf(parsed.letter);
  return drive == nullptr ? nullptr : drive->disc.Find(parsed.parts, partCount);
}

const FolderTree::Entry* Drives::EntryAt(const std::string& windowsPath) const {
  auto parsed = Parse(windowsPath);
  return parsed ? EntryAt(*parsed, parsed->parts.size()) : nullptr;
}

FolderTree& Drives::TreeOf(const Parsed& parsed, const std::string& windowsPath) {
  auto it = drives_.find(parsed.letter);
  if (it == drives_.end()) throw std::invalid_argument("not a path on a drive: " + windowsPath);
  return it->second.disc;
}

DWORD Drives::MissingError(const Parsed& parsed) const {
  if (parsed.parts.empty()) return ERROR_PATH_NOT_FOUND;
  return IsFolder(EntryAt(parsed, parsed.parts.size() - 1)) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
}

void Drives::Fail(DWORD error) const {
  pc_.system().SetLastError(error);
}

// ---- Test interface --------------------------------------------------------

void Drives::AddDrive(char letter, UINT type) {
  drives_[DriveLetter(letter)] = Drive{type, FolderTree(), std::nullopt};
  CreateSystemFolders();
}

Drives::Drive& Drives::DriveNamed(char letter) {
  auto it = drives_.find(DriveLetter(letter));
  if (it == drives_.end()) throw std::invalid_argument(std::string("no drive ") + letter);
  return it->second;
}

void Drives::SetDriveType(char letter, UINT type) {
  DriveNamed(letter).type = type;
}

void Drives::EmptyDrive(char letter) {
  DriveNamed(letter).disc.Remove({});
}

void Drives::TakeOutDisc(char letter) {
  Drive& drive = DriveNamed(letter);
  if (drive.discTakenOut) throw std::logic_error(std::string("the disc of drive ") + letter + " is out already");
  drive.discTakenOut = std::move(drive.disc);
  drive.disc = FolderTree();
}

void Drives::PutInDisc(char letter) {
  Drive& drive = DriveNamed(letter);
  if (!drive.discTakenOut) throw std::logic_error(std::string("no disc of drive ") + letter + " is out");
  drive.disc = std::move(*drive.discTakenOut);
  drive.discTakenOut.reset();
}

void Drives::WriteFile(const std::string& windowsPath, const std::string& bytes) {
  auto parsed = Parse(windowsPath);
  if (!parsed) throw std::invalid_argument("not a path on a drive: " + windowsPath);
  TreeOf(*parsed, windowsPath).Write(parsed->parts, bytes);
}

void Drives::MakeFolder(const std::string& windowsPath) {
  auto parsed = Parse(windowsPath);
  if (!parsed) throw std::invalid_argument("not a path on a drive: " + windowsPath);
  TreeOf(*parsed, windowsPath).MakeFolders(parsed->parts, parsed->parts.size());
}

std::optional<std::string> Drives::ReadFile(const std::string& windowsPath) const {
  const FolderTree::Entry* entry = EntryAt(windowsPath);
  if (!IsFileEntry(entry)) return std::nullopt;
  return entry->bytes;
}

bool Drives::Exists(const std::string& windowsPath) const {
  return EntryAt(windowsPath) != nullptr;
}

bool Drives::IsFile(const std::string& windowsPath) const {
  return IsFileEntry(EntryAt(windowsPath));
}

bool Drives::OnDrive(const std::string& windowsPath) const {
  return IsAbsolute(windowsPath) && DriveOf(windowsPath[0]) != nullptr;
}

bool Drives::SamePath(const std::string& a, const std::string& b) {
  auto first = Parse(a);
  auto second = Parse(b);
  return first && second && first->letter == second->letter &&
         std::equal(first->parts.begin(), first->parts.end(), second->parts.begin(), second->parts.end(), SameName);
}

void Drives::RemoveFile(const std::string& windowsPath) {
  auto parsed = Parse(windowsPath);
  if (!parsed) return;
  auto it = drives_.find(parsed->letter);
  if (it != drives_.end()) it->second.disc.Remove(parsed->parts);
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
    if (OnDrive(*directory)) MakeFolder(*directory);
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
  const FolderTree::Entry* folder = EntryAt(*parsed, folderParts);
  if (!IsFolder(folder)) {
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
  for (const auto& [name, entry] : folder->entries) {
    if (MatchesPattern(name, last)) entries.push_back(FoundEntry{name, entry->folder, entry->bytes.size()});
  }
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
  if (DriveOf(parsed->letter) == nullptr) {
    Fail(ERROR_FILE_NOT_FOUND);
    return INVALID_FILE_ATTRIBUTES;
  }
  const FolderTree::Entry* entry = EntryAt(*parsed, parsed->parts.size());
  if (IsFolder(entry)) return FILE_ATTRIBUTE_DIRECTORY;
  if (IsFileEntry(entry)) {
    if (!parsed->trailingSeparator) return FILE_ATTRIBUTE_ARCHIVE;
    Fail(ERROR_PATH_NOT_FOUND);
    return INVALID_FILE_ATTRIBUTES;
  }
  Fail(MissingError(*parsed));
  return INVALID_FILE_ATTRIBUTES;
}

// A file copied onto itself is refused as one in use.
BOOL Drives::Copy(LPCSTR existingPath, LPCSTR newPath, BOOL failIfExists) {
  auto source = Parse(existingPath == nullptr ? "" : existingPath);
  auto target = Parse(newPath == nullptr ? "" : newPath);
  if (!source || !target || DriveOf(source->letter) == nullptr || DriveOf(target->letter) == nullptr) {
    Fail(ERROR_PATH_NOT_FOUND);
    return FALSE;
  }
  const FolderTree::Entry* from = EntryAt(*source, source->parts.size());
  const FolderTree::Entry* to = EntryAt(*target, target->parts.size());
  if (IsFolder(from) || IsFolder(to)) {
    Fail(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  if (from == nullptr) {
    Fail(MissingError(*source));
    return FALSE;
  }
  if (!IsFolder(EntryAt(*target, target->parts.size() - 1))) {
    Fail(ERROR_PATH_NOT_FOUND);
    return FALSE;
  }
  if (failIfExists && to != nullptr) {
    Fail(ERROR_FILE_EXISTS);
    return FALSE;
  }
  if (from == to) {
    Fail(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  TreeOf(*target, newPath).Write(target->parts, from->bytes);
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
