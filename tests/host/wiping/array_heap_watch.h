// A watch over the blocks of operator new[], where the launcher's texts
// (CString) keep their characters. The wiping tests' program replaces the
// array forms of operator new and delete with ones that note each block's
// size, so that while a watch lives a test can ask whether any block still
// held a secret at the moment it was freed, and whether a live block holds
// it now. A block "holds" the secret when either half of it is there, so a
// text cut short over it is caught too. One watch lives at a time.
#ifndef TESTS_HOST_WIPING_ARRAY_HEAP_WATCH_H
#define TESTS_HOST_WIPING_ARRAY_HEAP_WATCH_H

#include <set>
#include <string>

class ArrayHeapWatch {
 public:
  // `secret` must be at least eight characters long.
  explicit ArrayHeapWatch(std::string secret);
  ~ArrayHeapWatch();
  ArrayHeapWatch(const ArrayHeapWatch&) = delete;
  ArrayHeapWatch& operator=(const ArrayHeapWatch&) = delete;

  // Blocks freed while watching that held the secret as they were freed.
  int FreedHolding() const { return freedHolding_; }
  // Blocks allocated while watching and not freed yet that hold it now.
  int LiveHolding() const;

  // For the replaced operators.
  void Allocated(void* block);
  void Freeing(void* block, size_t size);

 private:
  bool Holds(const void* block, size_t size) const;

  std::string head_, tail_;
  std::set<void*> live_;
  int freedHolding_ = 0;
};

#endif  // TESTS_HOST_WIPING_ARRAY_HEAP_WATCH_H
