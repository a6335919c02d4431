#include "framework/text_format.h"

namespace {

// Where the formatted characters go: the buffer while it has room; every
// character is counted either way.
class Output {
 public:
  Output(char* target, size_t capacity) : m_target(target), m_capacity(capacity) {}

  void Put(char character) {
    if (m_length + 1 < m_capacity) m_target[m_length] = character;
    ++m_length;
  }
  void Repeat(char character, int count) {
    for (int n = 0; n < count; ++n) Put(character);
  }
  // Terminates what fitted; returns the whole length.
  int Finish() {
    if (m_capacity != 0) m_target[m_length < m_capacity ? m_length : m_capacity - 1] = '\0';
    return static_cast<int>(m_length);
  }
  void Fail() {
    m_length = 0;
    Finish();
  }

 private:
  char* m_target;
  size_t m_capacity;
  size_t m_length = 0;
};

struct Conversion {
  bool leftAlign = false;
  bool zeroPad = false;
  int width = 0;
};

// Writes `text` (of `length` characters) padded to the conversion's width;
// `sign` goes before zero padding, as printf puts it.
void PutField(Output& out, const Conversion& conversion, const char* sign, const char* text, int length) {
  int signLength = 0;
  while (sign[signLength] != '\0') ++signLength;
  const int padding = conversion.width > length + signLength ? conversion.width - length - signLength : 0;
  if (!conversion.leftAlign && !conversion.zeroPad) out.Repeat(' ', padding);
  for (int n = 0; n < signLength; ++n) out.Put(sign[n]);
  if (!conversion.leftAlign && conversion.zeroPad) out.Repeat('0', padding);
  for (int n = 0; n < length; ++n) out.Put(text[n]);
  if (conversion.leftAlign) out.Repeat(' ', padding);
}

// The digits of `value` in `base`, written to the end of `digits`; returns
// where they start.
char* DigitsOf(unsigned int value, unsigned int base, bool upperCase, char* end) {
  const char* const symbols = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  char* start = end;
  do {
    *--start = symbols[value % base];
    value /= base;
  } while (value != 0);
  return start;
}

void PutNumber(Output& out, const Conversion& conversion, const char* sign, unsigned int value, unsigned int base,
               bool upperCase) {
  char digits[16];
  char* const end = digits + sizeof(digits);
  const char* start = DigitsOf(value, base, upperCase, end);
  PutField(out, conversion, sign, start, static_cast<int>(end - start));
}

}  // namespace

int FormatTextV(char* target, size_t capacity, const char* format, va_list arguments) {
  Output out(target, capacity);
  for (const char* at = format; *at != '\0'; ++at) {
    if (*at != '%') {
      out.Put(*at);
      continue;
    }
    Conversion conversion;
    for (++at; *at == '-' || *at == '0'; ++at) {
      if (*at == '-') conversion.leftAlign = true;
      if (*at == '0') conversion.zeroPad = true;
    }
    for (; *at >= '0' && *at <= '9'; ++at) {
      if (conversion.width < 10000) conversion.width = conversion.width * 10 + (*at - '0');
    }
    if (conversion.leftAlign) conversion.zeroPad = false;
    switch (*at) {
      case '%':
        out.Put('%');
        break;
      case 'c': {
        const char character = static_cast<char>(va_arg(arguments, int));
        conversion.zeroPad = false;
        PutField(out, conversion, "", &character, 1);
        break;
      }
      case 's': {
        const char* text = va_arg(arguments, const char*);
        if (text == nullptr) text = "(null)";
        int length = 0;
        while (text[length] != '\0') ++length;
        conversion.zeroPad = false;
        PutField(out, conversion, "", text, length);
        break;
      }
      case 'd': {
        const int value = va_arg(arguments, int);
        // The magnitude of the most negative int does not fit an int.
        const unsigned int magnitude = value < 0 ? 0u - static_cast<unsigned int>(value) : static_cast<unsigned int>(value);
        PutNumber(out, conversion, value < 0 ? "-" : "", magnitude, 10, false);
        break;
      }
      case 'u':
        PutNumber(out, conversion, "", va_arg(arguments, unsigned int), 10, false);
        break;
      case 'x':
      case 'X':
        PutNumber(out, conversion, "", va_arg(arguments, unsigned int), 16, *at == 'X');
        break;
      default:
        out.Fail();
        return -1;
    }
  }
  return out.Finish();
}
