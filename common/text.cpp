#include "common/text.h"

#include <limits.h>
#include <stdarg.h>
#include <string.h>

#include "framework/text_format.h"

bool CopyText(char* target, size_t capacity, const char* source) {
  if (capacity == 0) return false;
  const size_t length = strlen(source);
  const size_t copied = length < capacity ? length : capacity - 1;
  memmove(target, source, copied);
  target[copied] = '\0';
  return copied == length;
}

bool FormatText(char* target, size_t capacity, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const bool fitted = FormatTextList(target, capacity, format, arguments);
  va_end(arguments);
  return fitted;
}

bool FormatTextList(char* target, size_t capacity, const char* format, va_list arguments) {
  if (capacity == 0) return false;
  const int length = FormatTextV(target, capacity, format, arguments);
  return length >= 0 && static_cast<size_t>(length) < capacity;
}

int ParseDecimal(const char* text) {
  const char* at = text;
  while (*at == ' ' || (*at >= '\t' && *at <= '\r')) ++at;
  const bool negative = *at == '-';
  if (*at == '-' || *at == '+') ++at;
  // The magnitude grows up to one past INT_MAX, the magnitude of INT_MIN.
  const long long limit = static_cast<long long>(INT_MAX) + 1;
  long long magnitude = 0;
  for (; *at >= '0' && *at <= '9'; ++at) {
    magnitude = magnitude * 10 + (*at - '0');
    if (magnitude > limit) magnitude = limit;
  }
  if (negative) return static_cast<int>(-magnitude);
  return magnitude > INT_MAX ? INT_MAX : static_cast<int>(magnitude);
}

void TerminateReadText(char* buffer, size_t capacity, size_t length) {
  if (capacity == 0) return;
  buffer[length < capacity ? length : capacity - 1] = '\0';
}
