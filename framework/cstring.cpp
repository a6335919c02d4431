#include "framework/cstring.h"

#include <stdarg.h>
#include <string.h>

#include "framework/afx_functions.h"
#include "framework/memory_wipe.h"
#include "framework/text_format.h"

namespace {

// A string resource is at most this many characters long.
constexpr int kLongestResourceString = 65535;

int LengthOf(const char* text) {
  return text != nullptr ? static_cast<int>(strlen(text)) : 0;
}

}  // namespace

CString::CString(const char* text) {
  Assign(text, LengthOf(text));
}

CString::CString(const CString& other) {
  Assign(other, other.m_nLength);
}

CString::CString(CString&& other) noexcept
    : m_pchData(other.m_pchData), m_nLength(other.m_nLength), m_nCapacity(other.m_nCapacity) {
  other.m_pchData = nullptr;
  other.m_nLength = 0;
  other.m_nCapacity = 0;
}

CString::~CString() {
  Free();
}

CString& CString::operator=(const char* text) {
  Assign(text, LengthOf(text));
  return *this;
}

CString& CString::operator=(const CString& other) {
  if (&other != this) Assign(other, other.m_nLength);
  return *this;
}

CString& CString::operator=(CString&& other) noexcept {
  if (&other != this) {
    Free();
    m_pchData = other.m_pchData;
    m_nLength = other.m_nLength;
    m_nCapacity = other.m_nCapacity;
    other.m_pchData = nullptr;
    other.m_nLength = 0;
    other.m_nCapacity = 0;
  }
  return *this;
}

CString& CString::operator+=(const char* text) {
  Append(text, LengthOf(text));
  return *this;
}

CString& CString::operator+=(const CString& text) {
  Append(text, text.m_nLength);
  return *this;
}

CString& CString::operator+=(char character) {
  Append(&character, 1);
  return *this;
}

void CString::Empty() {
  SetLength(0);
}

void CString::Reserve(int length) {
  if (length <= m_nCapacity && m_pchData != nullptr) return;
  // Growing by half again keeps a run of appends linear.
  const int grown = m_nCapacity + m_nCapacity / 2;
  const int capacity = length > grown ? length : grown;
  // Zero past the text; the last byte stays a terminator, so a scan of the
  // buffer always ends.
  char* buffer = new char[static_cast<size_t>(capacity) + 1];
  memset(buffer, 0, static_cast<size_t>(capacity) + 1);
  if (m_nLength > 0) memcpy(buffer, m_pchData, static_cast<size_t>(m_nLength));
  const int kept = m_nLength;
  Free();
  m_pchData = buffer;
  m_nLength = kept;
  m_nCapacity = capacity;
}

void CString::SetLength(int length) {
  if (m_pchData != nullptr) {
    if (m_nLength > length) WipeMemory(m_pchData + length, static_cast<size_t>(m_nLength - length));
    m_pchData[length] = '\0';
  }
  m_nLength = length;
}

void CString::Free() {
  if (m_pchData != nullptr) WipeMemory(m_pchData, static_cast<size_t>(m_nCapacity) + 1);
  delete[] m_pchData;
  m_pchData = nullptr;
  m_nLength = 0;
  m_nCapacity = 0;
}

void CString::Assign(const char* text, int length) {
  if (length > m_nCapacity) {
    m_nLength = 0;
    Reserve(length);
  }
  if (length > 0) memmove(m_pchData, text, static_cast<size_t>(length));
  SetLength(length);
}

void CString::Append(const char* text, int length) {
  if (length == 0) return;
  if (m_nLength + length > m_nCapacity) {
    // The text may lie inside this one's buffer, which growing frees.
    CString appended;
    appended.Reserve(m_nLength + length);
    appended.Assign(*this, m_nLength);
    memcpy(appended.m_pchData + m_nLength, text, static_cast<size_t>(length));
    appended.SetLength(m_nLength + length);
    *this = static_cast<CString&&>(appended);
    return;
  }
  memmove(m_pchData + m_nLength, text, static_cast<size_t>(length));
  SetLength(m_nLength + length);
}

bool CString::Equals(const char* text) const {
  return Equals(text != nullptr ? text : "", LengthOf(text));
}

bool CString::Equals(const char* text, int length) const {
  return length == m_nLength && (length == 0 || memcmp(m_pchData, text, static_cast<size_t>(length)) == 0);
}

void CString::Format(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  va_list measuring;
  va_copy(measuring, arguments);
  const int length = FormatTextV(nullptr, 0, format, measuring);
  va_end(measuring);
  if (length < 0) {
    Empty();
  } else {
    CString formatted;
    formatted.Reserve(length);
    FormatTextV(formatted.m_pchData, static_cast<size_t>(length) + 1, format, arguments);
    formatted.m_nLength = length;
    *this = static_cast<CString&&>(formatted);
  }
  va_end(arguments);
}

BOOL CString::LoadString(UINT id) {
  // LoadStringA cuts the string to the buffer: a result that fills the buffer
  // may have been cut, so the buffer grows until the string fits.
  CString loaded;
  int capacity = 256;
  int length = 0;
  for (;;) {
    char* buffer = loaded.GetBuffer(capacity - 1);
    length = ::LoadStringA(AfxGetResourceHandle(), id, buffer, capacity);
    if (length < 0) length = 0;
    if (length < capacity - 1 || capacity > kLongestResourceString) break;
    capacity *= 2;
  }
  loaded.ReleaseBuffer(length);
  *this = static_cast<CString&&>(loaded);
  return IsEmpty() ? FALSE : TRUE;
}

char* CString::GetBuffer(int minLength) {
  Reserve(minLength > m_nLength ? minLength : m_nLength);
  return m_pchData;
}

void CString::ReleaseBuffer(int newLength) {
  if (m_pchData == nullptr) return;
  int length = 0;
  if (newLength < 0) {
    while (length < m_nCapacity && m_pchData[length] != '\0') ++length;
  } else {
    length = newLength < m_nCapacity ? newLength : m_nCapacity;
  }
  // The writer may have left characters anywhere in the buffer.
  WipeMemory(m_pchData + length, static_cast<size_t>(m_nCapacity - length) + 1);
  m_nLength = length;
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
