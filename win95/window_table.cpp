#include "window_table.h"

#include <algorithm>

namespace win95 {

Window& WindowTable::Add(std::unique_ptr<Window> window) {
  const HWND handle = reinterpret_cast<HWND>(nextHandle_);
  nextHandle_ += 4;
  window->handle = handle;
  Window& added = *window;
  windows_.emplace(handle, std::move(window));
  order_.push_back(handle);
  return added;
}

void WindowTable::Remove(HWND handle) {
  windows_.erase(handle);
  order_.erase(std::remove(order_.begin(), order_.end(), handle), order_.end());
}

Window* WindowTable::Find(HWND handle) const {
  const auto it = windows_.find(handle);
  return it == windows_.end() ? nullptr : it->second.get();
}

std::vector<HWND> WindowTable::TopLevel() const {
  std::vector<HWND> result;
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    if (!Find(*it)->IsChild()) result.push_back(*it);
  }
  return result;
}

std::vector<HWND> WindowTable::Children(HWND parent) const {
  std::vector<HWND> result;
  for (HWND handle : order_) {
    const Window* window = Find(handle);
    if (window->IsChild() && window->parent == parent) result.push_back(handle);
  }
  return result;
}

std::vector<HWND> WindowTable::OwnedBy(HWND owner) const {
  std::vector<HWND> result;
  for (HWND handle : order_) {
    const Window* window = Find(handle);
    if (!window->IsChild() && window->owner == owner) result.push_back(handle);
  }
  return result;
}

bool WindowTable::IsDescendant(HWND ancestor, HWND window) const {
  for (const Window* at = Find(window); at && at->IsChild(); at = Find(at->parent)) {
    if (at->parent == ancestor) return true;
  }
  return false;
}

HWND WindowTable::Root(HWND window) const {
  const Window* at = Find(window);
  while (at && at->IsChild()) {
    const Window* parent = Find(at->parent);
    if (!parent) break;
    at = parent;
  }
  return at ? at->handle : nullptr;
}

}  // namespace win95
