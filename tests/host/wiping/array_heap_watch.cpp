#include "wiping/array_heap_watch.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Each block starts with its size, in a header that keeps the block as
// aligned as malloc's. A block starts zeroed, so that what it holds was
// written by its owner, not left in the memory by someone before.
constexpr size_t kHeaderBytes = alignof(std::max_align_t);

ArrayHeapWatch* g_watch = nullptr;

size_t SizeOf(const void* block) {
  size_t size = 0;
  std::memcpy(&size, static_cast<const char*>(block) - kHeaderBytes, sizeof(size));
  return size;
}

void* Allocate(size_t size) {
  char* raw = static_cast<char*>(std::malloc(size + kHeaderBytes));
  if (raw == nullptr) return nullptr;
  std::memcpy(raw, &size, sizeof(size));
  void* block = raw + kHeaderBytes;
  std::memset(block, 0, size);
  if (g_watch != nullptr) g_watch->Allocated(block);
  return block;
}

void Release(void* block) {
  if (block == nullptr) return;
  if (g_watch != nullptr) g_watch->Freeing(block, SizeOf(block));
  std::free(static_cast<char*>(block) - kHeaderBytes);
}

}  // namespace

void* operator new[](size_t size) {
  void* block = Allocate(size);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void* operator new[](size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete[](void* block, size_t) noexcept { Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Release(block); }

ArrayHeapWatch::ArrayHeapWatch(std::string secret)
    : head_(secret.substr(0, secret.size() / 2)), tail_(secret.substr(secret.size() / 2)) {
  g_watch = this;
}

ArrayHeapWatch::~ArrayHeapWatch() { g_watch = nullptr; }

int ArrayHeapWatch::LiveHolding() const {
  int holding = 0;
  for (const void* block : live_) holding += Holds(block, SizeOf(block)) ? 1 : 0;
  return holding;
}

void ArrayHeapWatch::Allocated(void* block) { live_.insert(block); }

void ArrayHeapWatch::Freeing(void* block, size_t size) {
  live_.erase(block);
  if (Holds(block, size)) ++freedHolding_;
}

bool ArrayHeapWatch::Holds(const void* block, size_t size) const {
  const std::string bytes(static_cast<const char*>(block), size);
  return bytes.find(head_) != std::string::npos || bytes.find(tail_) != std::string::npos;
}
