// Fixed-size text fields of Win32 structures (a name of at most N - 1
// characters in char[N]): how the simulated PC writes and reads them.
#ifndef WIN95_TEXT_FIELDS_H
#define WIN95_TEXT_FIELDS_H

#include <algorithm>
#include <cstring>
#include <string>

namespace win95 {

// Copies `text` into `field`, cut to fit, always terminated.
template <size_t N>
void CopyField(char (&field)[N], const std::string& text) {
  const size_t count = std::min(text.size(), N - 1);
  std::memcpy(field, text.data(), count);
  field[count] = '\0';
}

// The text of `field`, read no further than its end even when the caller
// left it unterminated.
template <size_t N>
std::string FieldText(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

}  // namespace win95

#endif  // WIN95_TEXT_FIELDS_H
