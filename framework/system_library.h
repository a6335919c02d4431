// A library of the Windows system directory, loaded at run time by its full
// path, so that a file of the same name beside the program or in the current
// directory is never taken in its place, and its functions looked up by the
// names they are exported under. It is loaded once however often it is asked
// for, and freed by its owner (Free): destroying the object leaves the
// library alone.
#ifndef FRAMEWORK_SYSTEM_LIBRARY_H
#define FRAMEWORK_SYSTEM_LIBRARY_H

#include <windows.h>

class SystemLibrary {
 public:
  // `fileName` ("wsock32.dll") must outlive the object.
  explicit SystemLibrary(const char* fileName) : m_pszFileName(fileName) {}
  SystemLibrary(const SystemLibrary&) = delete;
  SystemLibrary& operator=(const SystemLibrary&) = delete;

  // Loads the library unless it is loaded. False when the system
  // directory's path or the library's full path does not fit MAX_PATH, or
  // the load fails.
  bool Load();
  // Frees the library, when loaded.
  void Free();
  // Lets go of the library without freeing it: its handle belonged to a run
  // of the program that has ended.
  void Forget() { m_hModule = nullptr; }
  bool IsLoaded() const { return m_hModule != nullptr; }

  // Stores the function exported as `name` in `function`, typed as the
  // program declares it. False, with `function` null, when the library is
  // not loaded or lacks the function.
  template <typename Function>
  bool Find(const char* name, Function& function) const {
    function = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(FindExport(name)));
    return function != nullptr;
  }

 private:
  FARPROC FindExport(const char* name) const;

  const char* m_pszFileName;
  HMODULE m_hModule = nullptr;
};

#endif  // FRAMEWORK_SYSTEM_LIBRARY_H
