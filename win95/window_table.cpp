#include "window_table.h"

#include <algorithm>

namespace win95 {

namespace {

constexpr uintptr_t kFirstHandle = 0x00010020;
constexpr uintptr_t kHandleStep = 4;

void Forget(std::vector<Window*>& windows, const Window* window) {
  windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
}

}  // namespace

const WindowTable::Slot* WindowTable::SlotOf(HWND handle) const {
  const uintptr_t value = reinterpret_cast<uintptr_t>(handle);
  if (value < kFirstHandle || (value - kFirstHandle) % kHandleStep != 0) return nullptr;
  const uintptr_t index = (value - kFirstHandle) / kHandleStep;
  return index < slots_.size() ? &slots_[index] : nullptr;
}

WindowTable::Slot* WindowTable::SlotOf(HWND handle) {
  return const_cast<Slot*>(static_cast<const WindowTable*>(this)->SlotOf(handle));
}

Window& WindowTable::Add(std::unique_ptr<Window> window) {
  window->handle = reinterpret_cast<HWND>(kFirstHandle + slots_.size() * kHandleStep);
  Window& added = *window;
  if (Slot* parent = SlotOf(added.parent)) parent->created.push_back(&added);
  slots_.push_back(Slot{std::move(window), {}});
  order_.push_back(&added);
  return added;
}

void WindowTable::Remove(HWND handle) {
  Slot* slot = SlotOf(handle);
  if (slot == nullptr || !slot->window) return;
  const Window* window = slot->window.get();
  if (Slot* parent = SlotOf(window->parent)) Forget(parent->created, window);
  Forget(order_, window);
  slot->window.reset();
}

Window* WindowTable::Find(HWND handle) const {
  const Slot* slot = SlotOf(handle);
  return slot == nullptr ? nullptr : slot->window.get();
}

std::vector<HWND> WindowTable::TopLevel() const {
  std::vector<HWND> result;
  result.reserve(order_.size());
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    if (!(*it)->IsChild()) result.push_back((*it)->handle);
  }
  return result;
}

std::vector<HWND> WindowTable::Children(HWND parent) const {
  std::vector<HWND> result;
  if (const Slot* slot = SlotOf(parent)) {
    result.reserve(slot->created.size());
    for (const Window* window : slot->created) {
      if (window->IsChild()) result.push_back(window->handle);
    }
  }
  return result;
}

std::vector<HWND> WindowTable::OwnedBy(HWND owner) const {
  std::vector<HWND> result;
  for (const Window* window : order_) {
    if (!window->IsChild() && window->owner == owner) result.push_back(window->handle);
  }
  return result;
}

bool WindowTable::AnyNeedsPaint() const {
  return std::any_of(order_.begin(), order_.end(), [](const Window* window) { return window->needsPaint; });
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
