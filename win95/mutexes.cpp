#include "mutexes.h"

#include <algorithm>

#include "pc.h"
#include "programs.h"
#include "system.h"

namespace win95 {

Mutexes::Mutexes(Pc& pc) : pc_(pc) {}

bool Mutexes::Exists(const std::string& name) const {
  return !name.empty() && std::any_of(handles_.begin(), handles_.end(),
                                      [&name](const auto& entry) { return entry.second.mutex->name == name; });
}

HANDLE Mutexes::Create(LPCSTR name) {
  const std::string wanted = name != nullptr ? name : "";
  std::shared_ptr<Mutex> mutex;
  for (const auto& entry : handles_) {
    if (!wanted.empty() && entry.second.mutex->name == wanted) mutex = entry.second.mutex;
  }
  pc_.system().SetLastError(mutex ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  if (!mutex) mutex = std::make_shared<Mutex>(Mutex{wanted});
  const HANDLE handle = reinterpret_cast<HANDLE>(nextHandle_);
  nextHandle_ += 4;
  handles_.emplace(handle, Handle{mutex, pc_.programs().CurrentProcessId()});
  return handle;
}

bool Mutexes::Close(HANDLE handle) { return handles_.erase(handle) == 1; }

void Mutexes::EndProcess(DWORD processId) {
  for (auto it = handles_.begin(); it != handles_.end();) {
    it = it->second.processId == processId ? handles_.erase(it) : std::next(it);
  }
}

}  // namespace win95
