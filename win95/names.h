// Names on the simulated PC compare as Windows compares them: letter case
// ignored (ASCII letters, which is all the launcher uses).
#ifndef WIN95_NAMES_H
#define WIN95_NAMES_H

#include <string>
#include <string_view>

namespace win95 {

std::string LowerCase(std::string text);
bool SameLetter(char a, char b);
bool SameName(std::string_view a, std::string_view b);

// Orders names case-insensitively: the order in which Windows lists
// registry keys and directory entries. A map ordered by it finds a name
// given as any kind of string.
struct NameLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

// Calls `visit` with each component of `path`, split at backslashes (and
// forward slashes, which Windows accepts as well), empty ones dropped, until
// `visit` returns false. Returns false when it did.
template <typename Visit>
bool ForEachPathPart(std::string_view path, const Visit& visit) {
  for (size_t at = 0; at < path.size();) {
    size_t end = path.find_first_of("\\/", at);
    if (end == std::string_view::npos) end = path.size();
    if (end > at && !visit(path.substr(at, end - at))) return false;
    at = end + 1;
  }
  return true;
}


}  // namespace win95

#endif  // WIN95_NAMES_H
