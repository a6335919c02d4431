// The choice of the entry the connection dialog selects first.
#include "dialup/preferred_entry.h"

#include <string.h>

namespace {

constexpr char kPreferredPrefix[] = "PSINet";

}  // namespace

PreferredEntry ChoosePreferredEntry(const RASENTRYNAMEA* entries, UINT count) {
  for (UINT i = 0; i < count; ++i) {
    if (_strnicmp(entries[i].szEntryName, kPreferredPrefix, sizeof(kPreferredPrefix) - 1) == 0) {
      return PreferredEntry{static_cast<int>(i), TRUE};
    }
  }
  return PreferredEntry{0, FALSE};
}
