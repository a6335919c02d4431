#include "framework/cstring.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "framework/afx_functions.h"

namespace {

// A string resource is at most this many characters long.
constexpr int kLongestResourceString = 65535;

}  // namespace

CString::CString(const char* text) : m_text(text != nullptr ? text : "") {}

CString& CString::operator=(const char* text) {
  m_text = text != nullptr ? text : "";
  return *this;
}

CString& CString::operator+=(const char* text) {
  if (text != nullptr) m_text += text;
  return *this;
}

CString& CString::operator+=(const CString& text) {
  m_text += text.m_text;
  return *this;
}

CString& CString::operator+=(char character) {
  m_text += character;
  return *this;
}

void CString::Format(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  va_list measuring;
  va_copy(measuring, arguments);
  const int length = vsnprintf(nullptr, 0, format, measuring);
  va_end(measuring);
  if (length < 0) {
    m_text.clear();
  } else {
    std::string formatted(static_cast<size_t>(length), '\0');
    vsnprintf(&formatted[0], formatted.size() + 1, format, arguments);
    m_text.swap(formatted);
  }
  va_end(arguments);
}

BOOL CString::LoadString(UINT id) {
  // LoadStringA cuts the string to the buffer: a result that fills the buffer
  // may have been cut, so the buffer grows until the string fits.
  std::string loaded;
  int capacity = 256;
  int length = 0;
  for (;;) {
    loaded.assign(static_cast<size_t>(capacity), '\0');
    length = ::LoadStringA(AfxGetResourceHandle(), id, &loaded[0], capacity);
    if (length < 0) length = 0;
    if (length < capacity - 1 || capacity > kLongestResourceString) break;
    capacity *= 2;
  }
  loaded.resize(static_cast<size_t>(length));
  m_text.swap(loaded);
  return m_text.empty() ? FALSE : TRUE;
}

char* CString::GetBuffer(int minLength) {
  if (minLength > GetLength()) m_text.resize(static_cast<size_t>(minLength));
  return &m_text[0];
}

void CString::ReleaseBuffer(int newLength) {
  const size_t buffer = m_text.size();
  const size_t length = newLength < 0 ? strnlen(m_text.c_str(), buffer)
                                      : (static_cast<size_t>(newLength) < buffer ? static_cast<size_t>(newLength) : buffer);
  m_text.resize(length);
}

CString operator+(const CString& a, const CString& b) {
  CString result(a);
  result += b;
  return result;
}

CString operator+(const CString& a, const char* b) {
  CString result(a);
  result += b;
  return result;
}

CString operator+(const char* a, const CString& b) {
  CString result(a);
  result += b;
  return result;
}
