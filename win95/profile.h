// Reading initialisation files as GetPrivateProfileStringA does: sections
// "[name]" and lines "key=value", names compared ignoring letter case and
// surrounding blanks; the first section and the first key of a name count.
#ifndef WIN95_PROFILE_H
#define WIN95_PROFILE_H

#include <optional>
#include <string>

namespace win95 {

// The value of `key` in `section` of the file text `ini`: blanks around it
// removed, then one pair of matching surrounding quotes ("..." or '...').
// Null when the section or the key is missing; a line without '=' holds no
// key.
std::optional<std::string> ProfileValue(const std::string& ini, const std::string& section, const std::string& key);

// The text GetPrivateProfileStringA returns for a missing key: the default
// (empty when null) with its trailing blanks removed.
std::string ProfileDefault(const char* defaultText);

}  // namespace win95

#endif  // WIN95_PROFILE_H
