// The framework's bounded text formatter: printf-style formatting into a
// buffer of fixed size, with no floating point and no locale. It knows the
// conversions %s %d %u %x %X %c and %%, each with the flags '-' (left-align)
// and '0' (pad numbers with zeros) and a decimal width.
#ifndef FRAMEWORK_TEXT_FORMAT_H
#define FRAMEWORK_TEXT_FORMAT_H

#include <stdarg.h>
#include <stddef.h>

// Formats into `target` (capacity bytes including the terminator): as much of
// the result as fits, always terminated when capacity is not 0. Returns the
// length of the whole result, which is capacity or more when the text was
// cut; -1 for a conversion it does not know, and the target is then empty.
int FormatTextV(char* target, size_t capacity, const char* format, va_list arguments);

#endif  // FRAMEWORK_TEXT_FORMAT_H
