#include "icons.h"

namespace win95 {

HICON Icons::Shared(HMODULE module, const void* resource) {
  const auto key = std::make_pair(module, resource);
  const auto it = shared_.find(key);
  if (it != shared_.end()) return it->second;
  const HICON icon = reinterpret_cast<HICON>(nextHandle_);
  nextHandle_ += 4;
  shared_.emplace(key, icon);
  handles_.insert(icon);
  return icon;
}

void Icons::Clear() {
  shared_.clear();
  handles_.clear();
}

}  // namespace win95
