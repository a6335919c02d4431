#include "framework/window_map.h"

#include "framework/wnd.h"

namespace framework {

WindowMap::WindowMap() = default;
WindowMap::~WindowMap() = default;

bool WindowMap::AddPermanent(HWND handle, CWnd* window) {
  return permanent_.emplace(handle, window).second;
}

void WindowMap::RemovePermanent(HWND handle, const CWnd* window) {
  const auto found = permanent_.find(handle);
  if (found != permanent_.end() && found->second == window) permanent_.erase(found);
}

CWnd* WindowMap::FindPermanent(HWND handle) const {
  const auto found = permanent_.find(handle);
  return found != permanent_.end() ? found->second : nullptr;
}

CWnd* WindowMap::Temporary(HWND handle) {
  std::unique_ptr<CWnd>& temporary = temporary_[handle];
  if (temporary == nullptr) {
    temporary = std::make_unique<CWnd>();
    temporary->m_hWnd = handle;
  }
  return temporary.get();
}

void WindowMap::Clear() {
  permanent_.clear();
  temporary_.clear();
}

}  // namespace framework
