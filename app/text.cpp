#include "app/text.h"

#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

bool CopyText(char* target, size_t capacity, const char* source) {
  if (capacity == 0) return false;
  const size_t length = strlen(source);
  const size_t copied = length < capacity ? length : capacity - 1;
  memmove(target, source, copied);
  target[copied] = '\0';
  return copied == length;
}

bool FormatText(char* target, size_t capacity, const char* format, ...) {
  if (capacity == 0) return false;
  va_list arguments;
  va_start(arguments, format);
  const int length = vsnprintf(target, capacity, format, arguments);
  va_end(arguments);
  if (length < 0) {
    target[0] = '\0';
    return false;
  }
  return static_cast<size_t>(length) < capacity;
}

int ParseDecimal(const char* text) {
  const long value = strtol(text, nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

void TerminateReadText(char* buffer, size_t capacity, size_t length) {
  if (capacity == 0) return;
  buffer[length < capacity ? length : capacity - 1] = '\0';
}
