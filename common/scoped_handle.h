// Kernel handles that close themselves: a process or thread handle
// (CloseHandle) and a file search (FindClose), each closed when it goes out
// of scope. An empty handle holds nothing to close.
#ifndef COMMON_SCOPED_HANDLE_H
#define COMMON_SCOPED_HANDLE_H

#include <windows.h>

// `Closer::Close(handle)` lets a valid handle go.
template <typename Closer>
class ScopedKernelHandle {
 public:
  explicit ScopedKernelHandle(HANDLE handle = nullptr) : m_handle(handle) {}
  ~ScopedKernelHandle() {
    if (IsValid()) Closer::Close(m_handle);
  }
  ScopedKernelHandle(const ScopedKernelHandle&) = delete;
  ScopedKernelHandle& operator=(const ScopedKernelHandle&) = delete;

  HANDLE Get() const { return m_handle; }
  bool IsValid() const { return m_handle != nullptr && m_handle != INVALID_HANDLE_VALUE; }

 private:
  HANDLE m_handle;
};

struct HandleCloser {
  static void Close(HANDLE handle) { CloseHandle(handle); }
};
struct FindCloser {
  static void Close(HANDLE handle) { FindClose(handle); }
};

using ScopedHandle = ScopedKernelHandle<HandleCloser>;
using ScopedFind = ScopedKernelHandle<FindCloser>;

#endif  // COMMON_SCOPED_HANDLE_H
