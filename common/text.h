// Bounded text operations for the launcher's fixed character buffers. Every
// copy and every format is cut to fit its buffer and always terminated; the
// result says whether the whole text fitted.
#ifndef COMMON_TEXT_H
#define COMMON_TEXT_H

#include <stdarg.h>
#include <stddef.h>

// Copies `source` into `target` (capacity bytes including the terminator).
// Returns true when the whole text fitted, false when it was cut.
bool CopyText(char* target, size_t capacity, const char* source);

// printf-style formatting into `target`. Returns true when the whole result
// fitted, false when it was cut (or the format failed: target is then empty).
bool FormatText(char* target, size_t capacity, const char* format, ...) __attribute__((format(printf, 3, 4)));
// The same with the arguments as a list.
bool FormatTextList(char* target, size_t capacity, const char* format, va_list arguments);

// Decimal value of the leading digits of `text` (after optional blanks and a
// sign), 0 when there are none; values beyond the int range are clamped.
int ParseDecimal(const char* text);

// Cuts a text read as raw bytes into `buffer` (capacity bytes): terminates it
// after the `length` bytes returned, inside the buffer.
void TerminateReadText(char* buffer, size_t capacity, size_t length);

template <size_t N>
bool CopyText(char (&target)[N], const char* source) {
  return CopyText(target, N, source);
}

#endif  // COMMON_TEXT_H
