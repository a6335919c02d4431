#include "wildcard.h"

#include "names.h"

namespace win95 {

namespace {

bool Matches(const char* name, const char* pattern) {
  for (; *pattern != '\0'; ++pattern) {
    if (*pattern == '*') {
      for (const char* rest = name;; ++rest) {
        if (Matches(rest, pattern + 1)) return true;
        if (*rest == '\0') return false;
      }
    }
    if (*name == '\0') return false;
    if (*pattern != '?' && *pattern != *name) return false;
    ++name;
  }
  return *name == '\0';
}

}  // namespace

bool MatchesPattern(const std::string& name, const std::string& pattern) {
  const std::string lowerName = LowerCase(name);
  const std::string lowerPattern = LowerCase(pattern);
  if (Matches(lowerName.c_str(), lowerPattern.c_str())) return true;
  const bool endsInAnyExtension = lowerPattern.size() >= 2 && lowerPattern.compare(lowerPattern.size() - 2, 2, ".*") == 0;
  return endsInAnyExtension && Matches(lowerName.c_str(), lowerPattern.substr(0, lowerPattern.size() - 2).c_str());
}

}  // namespace win95
