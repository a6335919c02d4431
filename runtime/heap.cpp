// new and delete over the process heap. The launcher is built without
// exceptions, so memory that cannot be had ends the process, as an
// unhandled out-of-memory exception would.
#include <windows.h>

#include <stddef.h>

namespace {

void* Allocate(size_t size) {
  void* memory = HeapAlloc(GetProcessHeap(), 0, size != 0 ? size : 1);
  if (memory == nullptr) ExitProcess(ERROR_NOT_ENOUGH_MEMORY);
  return memory;
}

void Release(void* memory) {
  if (memory != nullptr) HeapFree(GetProcessHeap(), 0, memory);
}

}  // namespace

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { Release(memory); }
void operator delete[](void* memory) noexcept { Release(memory); }
void operator delete(void* memory, size_t) noexcept { Release(memory); }
void operator delete[](void* memory, size_t) noexcept { Release(memory); }
