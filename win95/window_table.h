// The windows that exist on the desktop, by handle. Handles are distinct
// pointer values that are never given out twice while the PC lives.
#ifndef WIN95_WINDOW_TABLE_H
#define WIN95_WINDOW_TABLE_H

#include <windows.h>

#include <cstdint>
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

  // The first top-level window, in the order of TopLevel, or child window of
  // `parent`, in the order of Children, for which `wanted` holds; null when
  // none does. `wanted` takes the window and must create or destroy none.
  template <typename Wanted>
  HWND FindTopLevel(const Wanted& wanted) const {
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
      if (!(*it)->IsChild() && wanted(**it)) return (*it)->handle;
    }
    return nullptr;
  }
  template <typename Wanted>
  HWND FindChild(HWND parent, const Wanted& wanted) const {
    if (const Slot* slot = SlotOf(parent)) {
      for (const Window* window : slot->created) {
        if (window->IsChild() && wanted(*window)) return window->handle;
      }
    }
    return nullptr;
  }
  // Calls `visit` with each child window of `parent`, in the order of
  // Children; `visit` must create or destroy none.
  template <typename Visit>
  void ForEachChild(HWND parent, const Visit& visit) const {
    FindChild(parent, [&visit](const Window& child) {
      visit(child);
      return false;
    });
  }

  // Some window is marked to be painted.
  bool AnyNeedsPaint() const;

  // True when `window` is `ancestor`'s child, grandchild, ...
  bool IsDescendant(HWND ancestor, HWND window) const;
  // The top-level window that `window` belongs to (itself when top-level).
  HWND Root(HWND window) const;

 private:
  // What a handle names: its window while it lives, and the windows created
  // with it as their parent that still live.
  struct Slot {
    std::unique_ptr<Window> window;
    std::vector<Window*> created;
  };
  // The slot of a handle that was given out; null for any other value.
  const Slot* SlotOf(HWND handle) const;
  Slot* SlotOf(HWND handle);

  // Slot i is the handle's kFirstHandle + 4 i; a handle is never reused, so
  // neither is its slot.
  std::vector<Slot> slots_;
  std::vector<Window*> order_;  // the live windows in creation order
};

}  // namespace win95

#endif  // WIN95_WINDOW_TABLE_H
