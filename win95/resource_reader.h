// Reads the little-endian fields of compiled resources (.res entries, dialog
// templates, string tables) in place, never past the end of their bytes.
#ifndef WIN95_RESOURCE_READER_H
#define WIN95_RESOURCE_READER_H

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace win95 {

// A field that holds either an ordinal (0xFFFF then a WORD) or a string; a
// lone zero WORD means neither (an empty name).
struct ResourceName {
  bool isOrdinal = false;
  WORD ordinal = 0;
  std::string text;
};

// Text in resources is UTF-16; the launcher's code page is Windows-1252, of
// which these resources use the first 256 characters. Others become '?'.
std::string AnsiFromUtf16(const uint8_t* chars, size_t count);

class ResourceReader {
 public:
  // Reads [begin, end); DWORD alignment is counted from `begin`.
  ResourceReader(const uint8_t* begin, const uint8_t* end) : begin_(begin), at_(begin), end_(end) {}

  // Each read returns false, and every later read fails too, when the field
  // does not fit in the bytes that are left.
  bool Word(WORD* value);
  bool Dword(DWORD* value);
  bool Short(short* value);
  bool String(std::string* text);  // zero-terminated UTF-16
  bool NameOrOrdinal(ResourceName* name);
  bool Skip(size_t bytes);
  bool AlignToDword();

  bool ok() const { return ok_; }
  const uint8_t* position() const { return at_; }
  size_t remaining() const { return static_cast<size_t>(end_ - at_); }

 private:
  bool Fail();
  const uint8_t* begin_;
  const uint8_t* at_;
  const uint8_t* end_;
  bool ok_ = true;
};

}  // namespace win95

#endif  // WIN95_RESOURCE_READER_H
