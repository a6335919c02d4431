/*
 * Each open handle is a map entry sharing ownership of its mutex, so a mutex goes with its last
 * entry and a name is found by walking the entries.
 */
#include "mutexes.h"

#include <algorithm>

#include "pc.h"
#include "programs.h"
#include "system.h"

namespace win95 {

Mutexes::Mutexes(Pc& pc) : pc_(pc) {}

bool Mutexes::Exists(const std::string& name) const { return Find(name) != nullptr; }

std::shared_ptr<Mutexes::Mutex> Mutexes::Find(const std::string& name) const {
  if (name.empty()) return nullptr;
  const auto named = std::find_if(handles_.begin(), handles_.end(),
                                  [&name](const auto& entry) { return entry.second.mutex->name == name; });
  return named != handles_.end() ? named->second.mutex : nullptr;
}

HANDLE Mutexes::Create(LPCSTR name) {
  // Null and "" become the same empty name, which Find never matches, so each such call makes a
  // new mutex.
  const std::string wanted = name != nullptr ? name : "";
  std::shared_ptr<Mutex> mutex = Find(wanted);
  pc_.system().SetLastError(mutex ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  if (!mutex) mutex = std::make_shared<Mutex>(Mutex{wanted});
  const HANDLE handle = reinterpret_cast<HANDLE>(nextHandle_);
  // Handles run 0x00800000, 0x00800004 and so on; closing one does not give its value back.
  nextHandle_ += 4;
  handles_.emplace(handle, Handle{mutex, pc_.programs().CurrentProcessId()});
  return handle;
}

bool Mutexes::Close(HANDLE handle) { return handles_.erase(handle) == 1; }

void Mutexes::EndProcess(DWORD processId) {
  for (auto it = handles_.begin(); it != handles_.end();) {
    // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
    it = it->second.processId == processId ? handles_.erase(it) : std::next(it);
  }
}

}  // namespace win95
