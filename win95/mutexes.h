// Named mutexes, the one kind of kernel object that programs on the PC share
// by name: CreateMutexA of a name that a mutex has gets that mutex, with
// ERROR_ALREADY_EXISTS, whichever process made it. A mutex is there while a
// handle to it is open; a handle is closed by CloseHandle or when the process
// that opened it ends, and a restart of Windows ends them all. Who owns a
// mutex, and waits on one, are not modelled: a program uses it only to learn
// whether another holds the name.
#ifndef WIN95_MUTEXES_H
#define WIN95_MUTEXES_H

#include <windows.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace win95 {

class Pc;

class Mutexes {
 public:
  explicit Mutexes(Pc& pc);
  Mutexes(const Mutexes&) = delete;
  Mutexes& operator=(const Mutexes&) = delete;

  // ---- Test interface.
  // A mutex of this name is there (names are compared exactly, as Wine does).
  bool Exists(const std::string& name) const;
  // Mutex handles open, of every process.
  size_t OpenHandleCount() const { return handles_.size(); }

  // ---- The Win32 call (mutex_api.cpp forwards to it). A new handle for the
  // current process; the last error ERROR_ALREADY_EXISTS when a mutex of the
  // name was there, ERROR_SUCCESS when it is new (or has no name).
  HANDLE Create(LPCSTR name);

  // ---- For the rest of the PC.
  // True when `handle` is a mutex handle, which is then closed.
  bool Close(HANDLE handle);
  // The process has ended (a restart of Windows ends every one): its handles
  // close.
  void EndProcess(DWORD processId);

 private:
  struct Mutex {
    std::string name;  // empty for an unnamed mutex
  };
  struct Handle {
    std::shared_ptr<Mutex> mutex;
    DWORD processId = 0;
  };

  // The mutex of that name, when a handle to it is open (none for no name).
  std::shared_ptr<Mutex> Find(const std::string& name) const;

  Pc& pc_;
  std::map<HANDLE, Handle> handles_;
  // Above the process and thread handles (programs.h), so that no two
  // handles of the PC are alike.
  uintptr_t nextHandle_ = 0x00800000;
};

}  // namespace win95

#endif  // WIN95_MUTEXES_H
