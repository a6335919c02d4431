#include "fuzzed_text.h"

namespace fuzz {

std::string LongText(FuzzedDataProvider& input) {
  std::string text = input.ConsumeRandomLengthString(300);
  const size_t length = size_t{input.ConsumeIntegral<uint16_t>()} + 1;
  const char filler = static_cast<char>(input.ConsumeIntegral<uint8_t>());
  text.resize(length, filler);
  return text;
}

std::string ConfigFileText(FuzzedDataProvider& input) {
  std::string text;
  const size_t pieces = input.ConsumeIntegralInRange<size_t>(1, 4);
  for (size_t i = 0; i < pieces; ++i) {
    text += input.ConsumeBool() ? LongText(input) + "\r\n" : input.ConsumeRandomLengthString(600);
  }
  return text;
}

}  // namespace fuzz
