// The Windows C library's extensions that the launcher calls. Both builds
// compile this file: the shipped program has no C library, and the host's
// C library lacks them. Their linkage is the one the headers declare.
#include <windows.h>

#include <stdlib.h>
#include <string.h>

namespace {

// Only the ASCII letters have a case, as in the C library's "C" locale.
int LowerCase(char character) {
  const int code = static_cast<unsigned char>(character);
  return code >= 'A' && code <= 'Z' ? code - 'A' + 'a' : code;
}

}  // namespace

int _strnicmp(const char* a, const char* b, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const int ca = LowerCase(a[i]);
    const int cb = LowerCase(b[i]);
    if (ca != cb || ca == 0) return ca - cb;
  }
  return 0;
}

int _stricmp(const char* a, const char* b) {
  return _strnicmp(a, b, static_cast<size_t>(-1));
}

// Digits of `value` in `radix` (2 to 36); negative values get a minus sign
// in radix 10 only, and are taken as unsigned in every other radix.
char* _itoa(int value, char* buffer, int radix) {
  char digits[40];
  size_t count = 0;
  const bool negative = radix == 10 && value < 0;
  unsigned int rest = negative ? 0u - static_cast<unsigned int>(value) : static_cast<unsigned int>(value);
  do {
    const unsigned int digit = rest % static_cast<unsigned int>(radix);
    digits[count++] = static_cast<char>(digit < 10 ? '0' + digit : 'a' + digit - 10);
    rest /= static_cast<unsigned int>(radix);
  } while (rest != 0);
  char* out = buffer;
  if (negative) *out++ = '-';
  while (count > 0) *out++ = digits[--count];
  *out = '\0';
  return buffer;
}
