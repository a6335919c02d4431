#include "global_memory.h"

#include <string>

#include "desktop.h"
#include "faults.h"
#include "pc.h"

namespace win95 {

HGLOBAL GlobalMemory::Alloc(UINT flags, SIZE_T bytes) {
  auto block = std::make_unique<Block>();
  block->movable = (flags & GMEM_MOVEABLE) != 0;
  // Without GMEM_ZEROINIT the bytes are whatever was there before: a pattern
  // that a reader who expected zeros notices.
  const uint8_t fill = (flags & GMEM_ZEROINIT) ? 0x00 : 0xA5;
  block->bytes.assign(bytes == 0 ? 1 : bytes, fill);
  HGLOBAL handle = nullptr;
  if (block->movable) {
    handle = reinterpret_cast<HGLOBAL>(nextHandle_);
    nextHandle_ += 8;
  } else {
    handle = block->bytes.data();
  }
  blocks_.emplace(handle, std::move(block));
  return handle;
}

GlobalMemory::Block* GlobalMemory::Find(HGLOBAL handle) {
  const auto it = blocks_.find(handle);
  return it == blocks_.end() ? nullptr : it->second.get();
}

LPVOID GlobalMemory::Lock(HGLOBAL handle) {
  Block* block = Find(handle);
  if (!block) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  if (block->movable) ++block->locks;
  return block->bytes.data();
}

BOOL GlobalMemory::Unlock(HGLOBAL handle) {
  Block* block = Find(handle);
  if (!block) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (!block->movable || block->locks == 0) {
    SetLastError(ERROR_NOT_LOCKED);
    return FALSE;
  }
  --block->locks;
  if (block->locks > 0) return TRUE;
  SetLastError(NO_ERROR);
  return FALSE;
}

HGLOBAL GlobalMemory::Free(HGLOBAL handle) {
  if (blocks_.erase(handle) == 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return handle;
  }
  return nullptr;
}

int GlobalMemory::LockCount(HGLOBAL handle) const {
  const auto it = blocks_.find(handle);
  return it == blocks_.end() ? 0 : it->second->locks;
}

}  // namespace win95

HGLOBAL WINAPI GlobalAlloc(UINT uFlags, SIZE_T dwBytes) {
  if (win95::Pc::Current().faults().Fails(win95::Fault::kMemory, "GlobalAlloc", std::to_string(dwBytes))) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  return win95::CurrentDesktop().memory().Alloc(uFlags, dwBytes);
}

LPVOID WINAPI GlobalLock(HGLOBAL hMem) { return win95::CurrentDesktop().memory().Lock(hMem); }

BOOL WINAPI GlobalUnlock(HGLOBAL hMem) { return win95::CurrentDesktop().memory().Unlock(hMem); }

HGLOBAL WINAPI GlobalFree(HGLOBAL hMem) { return win95::CurrentDesktop().memory().Free(hMem); }
