// CString: a growable text of chars that is always terminated. Every copy,
// format and load sizes the text to fit, so nothing is ever cut or overrun.
#ifndef FRAMEWORK_CSTRING_H
#define FRAMEWORK_CSTRING_H

#include <windows.h>

#include <string>

class CString {
 public:
  CString() = default;
  // A null pointer gives the empty text.
  CString(const char* text);
  CString& operator=(const char* text);

  CString& operator+=(const char* text);
  CString& operator+=(const CString& text);
  CString& operator+=(char character);

  int GetLength() const { return static_cast<int>(m_text.size()); }
  BOOL IsEmpty() const { return m_text.empty() ? TRUE : FALSE; }
  void Empty() { m_text.clear(); }

  // The terminated text; valid until the next change of this object.
  operator const char*() const { return m_text.c_str(); }

  // printf-style formatting; the result replaces the text whole, however
  // long. A format that fails leaves the text empty.
  void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // Loads string resource `id` from the resource handle
  // (AfxGetResourceHandle), whole. Returns TRUE when the string exists and is
  // not empty; otherwise the text is empty and FALSE is returned.
  BOOL LoadString(UINT id);

  // A writable buffer of at least `minLength` characters plus a terminator,
  // holding the current text. Valid until ReleaseBuffer or the next change.
  char* GetBuffer(int minLength);
  // Ends the writing: the text is `newLength` characters (clamped to the
  // buffer), or with -1 runs up to the first terminator inside the buffer.
  void ReleaseBuffer(int newLength = -1);

  friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
  friend bool operator==(const CString& a, const char* b) { return a.m_text == (b != nullptr ? b : ""); }
  friend bool operator==(const char* a, const CString& b) { return b == a; }
  friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
  friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
  friend bool operator!=(const char* a, const CString& b) { return !(b == a); }

 private:
  std::string m_text;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);

#endif  // FRAMEWORK_CSTRING_H
