// The windows that exist on the desktop, by handle. Handles are distinct
// pointer values that are never given out twice while the PC lives.
#ifndef WIN95_WINDOW_TABLE_H
#define WIN95_WINDOW_TABLE_H

#include <windows.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "window.h"

namespace win95 {

class WindowTable {
 public:
  // Takes `window`, gives it a fresh handle and returns it.
  Window& Add(std::unique_ptr<Window> window);
  void Remove(HWND handle);

  // The window, or null when `handle` names none (never was, or destroyed).
  Window* Find(HWND handle) const;

  // Top-level windows, the most recently created first (the top of the Z order).
  std::vector<HWND> TopLevel() const;
  // Child windows of `parent`, in the order they were created.
  std::vector<HWND> Children(HWND parent) const;
  // Top-level windows whose owner is `owner`.
  std::vector<HWND> OwnedBy(HWND owner) const;

  // True when `window` is `ancestor`'s child, grandchild, ...
  bool IsDescendant(HWND ancestor, HWND window) const;
  // The top-level window that `window` belongs to (itself when top-level).
  HWND Root(HWND window) const;

 private:
  uintptr_t nextHandle_ = 0x00010020;
  std::map<HWND, std::unique_ptr<Window>> windows_;
  std::vector<HWND> order_;  // creation order
};

}  // namespace win95

#endif  // WIN95_WINDOW_TABLE_H
