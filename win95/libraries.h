// Dynamic libraries on the PC: tables of functions that a test provides under
// a library file name, living in the system directory, loaded and freed with
// reference counts as LoadLibraryA / GetProcAddress / FreeLibrary do.
#ifndef WIN95_LIBRARIES_H
#define WIN95_LIBRARIES_H

#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace win95 {

class Pc;

// One LoadLibraryA or FreeLibrary call.
struct LibraryCall {
  enum class Kind { kLoad, kFree };
  Kind kind = Kind::kLoad;
  std::string name;  // load: the name as asked for; free: the library's file name ("" for a bad handle)
  bool succeeded = false;
};

// A function of any signature as GetProcAddress hands it out; the caller
// casts it back to the signature it declares.
template <typename Function>
FARPROC Exported(Function* function) {
  return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(function));
}

class Libraries {
 public:
  using Functions = std::map<std::string, FARPROC>;

  explicit Libraries(Pc& pc);

  // ---- Test interface.
  // Makes `fileName` ("rasapi32.dll") a library of the system directory with
  // these exported functions (names match exactly); a library of that name
  // provided before gets the new functions and keeps its handle. Its file is
  // created there when the system directory's drive is mapped.
  void Provide(const std::string& fileName, Functions functions);
  // Takes the library and its file away: loads of it fail from now on.
  void Withdraw(const std::string& fileName);
  const std::vector<LibraryCall>& Calls() const { return calls_; }
  // How many loads of the library are not freed yet.
  int ReferenceCount(const std::string& fileName) const;

  // ---- For the rest of the PC.
  // Windows restarted: no library stays loaded.
  void UnloadAll();

  // ---- The Win32 calls (library_api.cpp forwards to these). A library is
  // asked for by file name (".dll" added when the name has no extension) or
  // by its full path in the system directory.
  HMODULE Load(LPCSTR name);
  FARPROC Function(HMODULE module, LPCSTR name);
  BOOL Free(HMODULE module);
  // The handle of a loaded library, without loading it; null when none.
  HMODULE HandleOf(LPCSTR name) const;
  // The full path of a loaded library; null for an unknown module.
  std::optional<std::string> PathOf(HMODULE module) const;

 private:
  struct Library {
    std::string fileName;
    Functions functions;
    HMODULE handle = nullptr;
    int references = 0;
  };

  std::string FilePath(const std::string& fileName) const;
  Library* Find(const std::string& asked);
  const Library* Find(const std::string& asked) const;
  Library* Loaded(HMODULE module);
  void Fail(DWORD error) const;

  Pc& pc_;
  std::vector<Library> libraries_;
  std::vector<LibraryCall> calls_;
  size_t providedCount_ = 0;  // every library provided gets a handle of its own
};

}  // namespace win95

#endif  // WIN95_LIBRARIES_H
