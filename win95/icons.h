// Icons that LoadIconA hands out: one shared handle per module and icon
// resource, the same on every load. Destroying a shared icon succeeds and
// leaves it usable, as Windows does.
#ifndef WIN95_ICONS_H
#define WIN95_ICONS_H

#include <windows.h>

#include <cstdint>
#include <map>
#include <set>
#include <utility>

namespace win95 {

class Icons {
 public:
  // `resource` tells the icons of one module apart: where its entry starts,
  // or the ordinal of a system icon (no module).
  HICON Shared(HMODULE module, const void* resource);
  bool IsIcon(HICON icon) const { return handles_.count(icon) != 0; }
  void Clear();

 private:
  uintptr_t nextHandle_ = 0x00200010;
  std::map<std::pair<HMODULE, const void*>, HICON> shared_;
  std::set<HICON> handles_;
};

}  // namespace win95

#endif  // WIN95_ICONS_H
