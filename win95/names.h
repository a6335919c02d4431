// Names on the simulated PC compare as Windows compares them: letter case
// ignored (ASCII letters, which is all the launcher uses).
#ifndef WIN95_NAMES_H
#define WIN95_NAMES_H

#include <string>
#include <vector>

namespace win95 {

std::string LowerCase(std::string text);
bool SameName(const std::string& a, const std::string& b);

// Orders names case-insensitively: the order in which Windows lists
// registry keys and directory entries.
struct NameLess {
  bool operator()(const std::string& a, const std::string& b) const;
};

// Splits `path` at backslashes (and forward slashes, which Windows accepts as
// well); empty components are dropped.
std::vector<std::string> SplitPath(const std::string& path);

}  // namespace win95

#endif  // WIN95_NAMES_H
