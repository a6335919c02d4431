// File name patterns as FindFirstFileA reads them: '*' stands for any run of
// characters, '?' for one character, letter case is ignored, and a pattern
// ending in ".*" also matches a name without an extension ("*.*" matches
// every name).
#ifndef WIN95_WILDCARD_H
#define WIN95_WILDCARD_H

#include <string_view>

namespace win95 {

bool MatchesPattern(std::string_view name, std::string_view pattern);

}  // namespace win95

#endif  // WIN95_WILDCARD_H
