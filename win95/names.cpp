#include "names.h"

#include <algorithm>

namespace win95 {

namespace {

// ASCII letters only, as the C locale folds them.
unsigned char Lower(char c) {
  const auto letter = static_cast<unsigned char>(c);
  return letter >= 'A' && letter <= 'Z' ? static_cast<unsigned char>(letter - 'A' + 'a') : letter;
}

}  // namespace

std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](char c) { return static_cast<char>(Lower(c)); });
  return text;
}

bool SameLetter(char a, char b) {
  return Lower(a) == Lower(b);
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SameLetter);
}

bool NameLess::operator()(std::string_view a, std::string_view b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Lower(x) < Lower(y); });
}

}  // namespace win95
