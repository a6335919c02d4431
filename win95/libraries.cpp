#include "libraries.h"

#include <algorithm>

#include "drives.h"
#include "names.h"
#include "pc.h"
#include "system.h"

namespace win95 {

namespace {

constexpr uintptr_t kFirstLibraryBase = 0x10000000;
constexpr uintptr_t kLibrarySpacing = 0x00100000;

// The file name a load asks for, with ".dll" when it has no extension (a
// trailing dot means none).
std::string FileNameAsked(const std::string& name) {
  const size_t separator = name.find_last_of("\\/");
  std::string file = separator == std::string::npos ? name : name.substr(separator + 1);
  if (!file.empty() && file.back() == '.') {
    file.pop_back();
  } else if (file.find('.') == std::string::npos) {
    file += ".dll";
  }
  return file;
}

std::string FolderAsked(const std::string& name) {
  const size_t separator = name.find_last_of("\\/");
  return separator == std::string::npos ? std::string() : name.substr(0, separator);
}

}  // namespace

Libraries::Libraries(Pc& pc) : pc_(pc) {}

void Libraries::Fail(DWORD error) const {
  pc_.system().SetLastError(error);
}

std::string Libraries::FilePath(const std::string& fileName) const {
  return pc_.drives().SystemDirectory() + "\\" + fileName;
}

void Libraries::Provide(const std::string& fileName, Functions functions) {
  if (pc_.drives().OnDrive(FilePath(fileName))) pc_.drives().WriteFile(FilePath(fileName), "MZ stand-in library\n");
  if (Library* provided = Find(fileName)) {
    provided->functions = std::move(functions);
    return;
  }
  Library library;
  library.fileName = fileName;
  library.functions = std::move(functions);
  library.handle = reinterpret_cast<HMODULE>(kFirstLibraryBase + providedCount_++ * kLibrarySpacing);
  libraries_.push_back(std::move(library));
}

void Libraries::Withdraw(const std::string& fileName) {
  if (pc_.drives().Exists(FilePath(fileName))) pc_.drives().RemoveFile(FilePath(fileName));
  libraries_.erase(std::remove_if(libraries_.begin(), libraries_.end(),
                                  [&](const Library& library) { return SameName(library.fileName, fileName); }),
                   libraries_.end());
}

int Libraries::ReferenceCount(const std::string& fileName) const {
  const Library* library = Find(fileName);
  return library == nullptr ? 0 : library->references;
}

void Libraries::UnloadAll() {
  for (Library& library : libraries_) library.references = 0;
}

const Libraries::Library* Libraries::Find(const std::string& asked) const {
  const std::string folder = FolderAsked(asked);
  if (!folder.empty() && !SameName(folder, pc_.drives().SystemDirectory())) return nullptr;
  const std::string fileName = FileNameAsked(asked);
  auto it = std::find_if(libraries_.begin(), libraries_.end(),
                         [&](const Library& library) { return SameName(library.fileName, fileName); });
  return it == libraries_.end() ? nullptr : &*it;
}

Libraries::Library* Libraries::Find(const std::string& asked) {
  return const_cast<Library*>(static_cast<const Libraries*>(this)->Find(asked));
}

Libraries::Library* Libraries::Loaded(HMODULE module) {
  auto it = std::find_if(libraries_.begin(), libraries_.end(), [module](const Library& library) {
    return library.handle == module && library.references > 0;
  });
  return it == libraries_.end() ? nullptr : &*it;
}

// A missing library fails with ERROR_DLL_NOT_FOUND, as Wine reports it.
HMODULE Libraries::Load(LPCSTR name) {
  Library* library = name == nullptr ? nullptr : Find(name);
  calls_.push_back(LibraryCall{LibraryCall::Kind::kLoad, name == nullptr ? "" : name, library != nullptr});
  if (library == nullptr) {
    Fail(ERROR_DLL_NOT_FOUND);
    return nullptr;
  }
  ++library->references;
  return library->handle;
}

// Functions are found by name only; an ordinal finds nothing.
FARPROC Libraries::Function(HMODULE module, LPCSTR name) {
  Library* library = Loaded(module);
  if (library == nullptr) {
    Fail(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  if (IS_INTRESOURCE(name)) {
    Fail(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  auto it = library->functions.find(name);
  if (it == library->functions.end()) {
    Fail(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  return it->second;
}

BOOL Libraries::Free(HMODULE module) {
  Library* library = Loaded(module);
  calls_.push_back(LibraryCall{LibraryCall::Kind::kFree, library == nullptr ? "" : library->fileName, library != nullptr});
  if (library == nullptr) {
    Fail(ERROR_MOD_NOT_FOUND);
    return FALSE;
  }
  --library->references;
  return TRUE;
}

HMODULE Libraries::HandleOf(LPCSTR name) const {
  const Library* library = Find(name);
  return library != nullptr && library->references > 0 ? library->handle : nullptr;
}

std::optional<std::string> Libraries::PathOf(HMODULE module) const {
  auto it = std::find_if(libraries_.begin(), libraries_.end(), [module](const Library& library) {
    return library.handle == module && library.references > 0;
  });
  if (it == libraries_.end()) return std::nullopt;
  return FilePath(it->fileName);
}

}  // namespace win95
