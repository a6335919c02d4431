// CString: a growable text of chars that is always terminated. Every copy,
// format and load sizes the text to fit, so nothing is ever cut or overrun.
// The characters live on the heap (operator new); the empty text holds none.
// A text may be a password: every byte of the buffer past the text is zero,
// and a buffer is zeroed before it is freed (when the text goes, grows into a
// new buffer or is replaced by a moved one), so no character a text ever held
// outlives it in memory.
#ifndef FRAMEWORK_CSTRING_H
#define FRAMEWORK_CSTRING_H

#include <windows.h>

class CString {
 public:
  CString() = default;
  // A null pointer gives the empty text.
  CString(const char* text);
  CString(const CString& other);
  CString(CString&& other) noexcept;
  ~CString();
  CString& operator=(const char* text);
  CString& operator=(const CString& other);
  CString& operator=(CString&& other) noexcept;

  CString& operator+=(const char* text);
  CString& operator+=(const CString& text);
  CString& operator+=(char character);

  int GetLength() const { return m_nLength; }
  BOOL IsEmpty() const { return m_nLength == 0 ? TRUE : FALSE; }
  // The text becomes empty; its characters are zeroed, the buffer kept.
  void Empty();

  // The terminated text; valid until the next change of this object.
  operator const char*() const { return m_pchData != nullptr ? m_pchData : ""; }

  // printf-style formatting with the conversions of framework/text_format.h;
  // the result replaces the text whole, however long. A format that fails
  // leaves the text empty.
  void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // Loads string resource `id` from the resource handle
  // (AfxGetResourceHandle), whole. Returns TRUE when the string exists and is
  // not empty; otherwise the text is empty and FALSE is returned.
  BOOL LoadString(UINT id);

  // A writable buffer of at least `minLength` characters plus a terminator,
  // holding the current text. Valid until ReleaseBuffer or the next change.
  char* GetBuffer(int minLength);
  // Ends the writing: the text is `newLength` characters (clamped to the
  // buffer), or with -1 runs up to the first terminator inside the buffer;
  // whatever was written past it is zeroed.
  void ReleaseBuffer(int newLength = -1);

  friend bool operator==(const CString& a, const CString& b) { return a.Equals(b, b.m_nLength); }
  friend bool operator==(const CString& a, const char* b) { return a.Equals(b); }
  friend bool operator==(const char* a, const CString& b) { return b.Equals(a); }
  friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
  friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
  friend bool operator!=(const char* a, const CString& b) { return !(b == a); }

 private:
  // Room for at least `length` characters and a terminator, keeping the
  // text.
  void Reserve(int length);
  // Replaces the text with `length` characters of `text`.
  void Assign(const char* text, int length);
  // Appends `length` characters of `text` (which may lie inside this text).
  void Append(const char* text, int length);
  // The text is cut or extended to `length` characters; those it held past
  // them are zeroed.
  void SetLength(int length);
  // Zeroes and frees the buffer; the text is then empty with no buffer.
  void Free();
  bool Equals(const char* text) const;
  bool Equals(const char* text, int length) const;

  char* m_pchData = nullptr;  // null while nothing was ever stored
  int m_nLength = 0;
  int m_nCapacity = 0;        // characters the buffer holds besides the terminator
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);

#endif  // FRAMEWORK_CSTRING_H
