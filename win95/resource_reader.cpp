#include "resource_reader.h"

namespace win95 {

std::string AnsiFromUtf16(const uint8_t* chars, size_t count) {
  std::string text;
  text.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const unsigned unit = chars[2 * i] | (chars[2 * i + 1] << 8);
    text.push_back(unit < 0x100 ? static_cast<char>(unit) : '?');
  }
  return text;
}

bool ResourceReader::Fail() {
  ok_ = false;
  at_ = end_;
  return false;
}

bool ResourceReader::Word(WORD* value) {
  if (!ok_ || remaining() < 2) return Fail();
  *value = static_cast<WORD>(at_[0] | (at_[1] << 8));
  at_ += 2;
  return true;
}

bool ResourceReader::Dword(DWORD* value) {
  WORD low = 0;
  WORD high = 0;
  if (!Word(&low) || !Word(&high)) return false;
  *value = low | (static_cast<DWORD>(high) << 16);
  return true;
}

bool ResourceReader::Short(short* value) {
  WORD word = 0;
  if (!Word(&word)) return false;
  *value = static_cast<short>(word);
  return true;
}

bool ResourceReader::String(std::string* text) {
  const uint8_t* start = at_;
  size_t count = 0;
  for (WORD unit = 1; unit != 0; ++count) {
    if (!Word(&unit)) return false;
  }
  *text = AnsiFromUtf16(start, count - 1);
  return true;
}

bool ResourceReader::NameOrOrdinal(ResourceName* name) {
  *name = ResourceName{};
  WORD first = 0;
  if (!Word(&first)) return false;
  if (first == 0xFFFF) {
    name->isOrdinal = true;
    return Word(&name->ordinal);
  }
  if (first == 0) return true;
  at_ -= 2;
  return String(&name->text);
}

bool ResourceReader::Skip(size_t bytes) {
  if (!ok_ || remaining() < bytes) return Fail();
  at_ += bytes;
  return true;
}

bool ResourceReader::AlignToDword() {
  const size_t offset = static_cast<size_t>(at_ - begin_);
  const size_t padding = (4 - offset % 4) % 4;
  if (remaining() < padding) {
    at_ = end_;
    return ok_;
  }
  at_ += padding;
  return ok_;
}

}  // namespace win95
