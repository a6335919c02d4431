// A path in a fixed buffer of MAX_PATH bytes, always terminated. Every way of
// filling it says whether the whole path fitted; a path that did not is cut
// and is not to be used.
#ifndef COMMON_PATH_TEXT_H
#define COMMON_PATH_TEXT_H

#include <windows.h>

class PathText {
 public:
  PathText() { m_text[0] = '\0'; }

  // The path is `text`.
  bool Assign(const char* text);
  // The path is the printf-style result (the conversions of FormatText).
  bool Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // The path is the program's own full path (GetModuleFileNameA).
  bool AssignModulePath();

  const char* Get() const { return m_text; }
  operator const char*() const { return m_text; }

 private:
  char m_text[MAX_PATH];
};

#endif  // COMMON_PATH_TEXT_H
