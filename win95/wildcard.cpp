#include "wildcard.h"

#include "names.h"

namespace win95 {

namespace {

bool Matches(std::string_view name, std::string_view pattern) {
  for (; !pattern.empty(); pattern.remove_prefix(1)) {
    if (pattern.front() == '*') {
      for (size_t skipped = 0; skipped <= name.size(); ++skipped) {
        if (Matches(name.substr(skipped), pattern.substr(1))) return true;
      }
      return false;
    }
    if (name.empty()) return false;
    if (pattern.front() != '?' && !SameLetter(pattern.front(), name.front())) return false;
    name.remove_prefix(1);
  }
  return name.empty();
}

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  if (Matches(name, pattern)) return true;
  const bool endsInAnyExtension = pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*";
  return endsInAnyExtension && Matches(name, pattern.substr(0, pattern.size() - 2));
}

}  // namespace win95
