// GlobalAlloc's memory blocks. A movable block is reached through its handle
// and has a lock count; a fixed block's handle is its address.
#ifndef WIN95_GLOBAL_MEMORY_H
#define WIN95_GLOBAL_MEMORY_H

#include <windows.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace win95 {

class GlobalMemory {
 public:
  HGLOBAL Alloc(UINT flags, SIZE_T bytes);
  // The block's memory and one more lock; null for a handle that is no block.
  LPVOID Lock(HGLOBAL handle);
  // TRUE while the block stays locked; FALSE with NO_ERROR when this was its
  // last lock, FALSE with ERROR_NOT_LOCKED when it was not locked.
  BOOL Unlock(HGLOBAL handle);
  // Null on success, the handle again when it names no block.
  HGLOBAL Free(HGLOBAL handle);

  size_t LiveBlocks() const { return blocks_.size(); }
  int LockCount(HGLOBAL handle) const;
  void Clear() { blocks_.clear(); }

 private:
  struct Block {
    bool movable;
    std::vector<uint8_t> bytes;
    int locks = 0;
  };
  Block* Find(HGLOBAL handle);
  uintptr_t nextHandle_ = 0x00300008;
  std::map<HGLOBAL, std::unique_ptr<Block>> blocks_;
};

}  // namespace win95

#endif  // WIN95_GLOBAL_MEMORY_H
