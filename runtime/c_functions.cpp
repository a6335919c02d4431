// The C library functions the launcher calls, written out plainly (this file
// is compiled so that the compiler does not turn these loops back into calls
// of the functions themselves).
#include <stddef.h>

extern "C" {

void* memset(void* target, int value, size_t count) {
  unsigned char* to = static_cast<unsigned char*>(target);
  for (size_t n = 0; n < count; ++n) to[n] = static_cast<unsigned char>(value);
  return target;
}

void* memcpy(void* target, const void* source, size_t count) {
  unsigned char* to = static_cast<unsigned char*>(target);
  const unsigned char* from = static_cast<const unsigned char*>(source);
  for (size_t n = 0; n < count; ++n) to[n] = from[n];
  return target;
}

void* memmove(void* target, const void* source, size_t count) {
  unsigned char* to = static_cast<unsigned char*>(target);
  const unsigned char* from = static_cast<const unsigned char*>(source);
  if (to < from) {
    for (size_t n = 0; n < count; ++n) to[n] = from[n];
  } else {
    for (size_t n = count; n > 0; --n) to[n - 1] = from[n - 1];
  }
  return target;
}

int memcmp(const void* first, const void* second, size_t count) {
  const unsigned char* a = static_cast<const unsigned char*>(first);
  const unsigned char* b = static_cast<const unsigned char*>(second);
  for (size_t n = 0; n < count; ++n) {
    if (a[n] != b[n]) return a[n] < b[n] ? -1 : 1;
  }
  return 0;
}

int strncmp(const char* first, const char* second, size_t count) {
  for (size_t n = 0; n < count; ++n) {
    const unsigned char a = static_cast<unsigned char>(first[n]);
    const unsigned char b = static_cast<unsigned char>(second[n]);
    if (a != b) return a < b ? -1 : 1;
    if (a == '\0') return 0;
  }
  return 0;
}

size_t strlen(const char* text) {
  size_t length = 0;
  while (text[length] != '\0') ++length;
  return length;
}

char* strchr(const char* text, int character) {
  for (;; ++text) {
    if (*text == static_cast<char>(character)) return const_cast<char*>(text);
    if (*text == '\0') return nullptr;
  }
}

char* strrchr(const char* text, int character) {
  const char* found = nullptr;
  for (;; ++text) {
    if (*text == static_cast<char>(character)) found = text;
    if (*text == '\0') return const_cast<char*>(found);
  }
}

}  // extern "C"
