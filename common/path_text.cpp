#include "common/path_text.h"

#include <stdarg.h>

#include "common/text.h"

bool PathText::Assign(const char* text) {
  return CopyText(m_text, text);
}

bool PathText::Format(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const bool fitted = FormatTextList(m_text, sizeof(m_text), format, arguments);
  va_end(arguments);
  return fitted;
}

// A path that fills the buffer comes back cut (and, on some systems,
// without its terminator).
bool PathText::AssignModulePath() {
  const DWORD length = GetModuleFileNameA(nullptr, m_text, sizeof(m_text));
  const bool fitted = length != 0 && length < sizeof(m_text);
  m_text[fitted ? length : 0] = '\0';
  return fitted;
}
