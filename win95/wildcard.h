// File name patterns as FindFirstFileA reads them: '*' stands for any run of
// characters, '?' for one character, letter case is ignored, and a pattern
// ending in ".*" also matches a name without an extension ("*.*" matches
// every name).
#ifndef WIN95_WILDCARD_H
#define WIN95_WILDCARD_H

#include <string>

namespace win95 {

bool MatchesPattern(const std::string& name, const std::string& pattern);

}  // namespace win95

#endif  // WIN95_WILDCARD_H
