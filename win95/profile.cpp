#include "profile.h"

#include <cctype>
#include <sstream>

#include "names.h"

namespace win95 {

namespace {

bool IsBlank(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string TrimEnd(std::string text) {
  while (!text.empty() && IsBlank(text.back())) text.pop_back();
  return text;
}

std::string Trim(const std::string& text) {
  size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  return TrimEnd(text.substr(start));
}

std::string Unquote(const std::string& text) {
  const bool quoted = text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front();
  return quoted ? text.substr(1, text.size() - 2) : text;
}

}  // namespace

std::optional<std::string> ProfileValue(const std::string& ini, const std::string& section, const std::string& key) {
  std::istringstream lines(ini);
  std::string line;
  bool inSection = false;
  bool sectionSeen = false;
  while (std::getline(lines, line)) {
    const std::string text = Trim(line);
    if (!text.empty() && text.front() == '[') {
      const size_t close = text.find(']');
      if (close == std::string::npos) continue;
      if (sectionSeen) return std::nullopt;
      inSection = SameName(Trim(text.substr(1, close - 1)), Trim(section));
      sectionSeen = inSection;
      continue;
    }
    if (!inSection) continue;
    const size_t equals = text.find('=');
    if (equals == std::string::npos) continue;
    if (SameName(Trim(text.substr(0, equals)), Trim(key))) return Unquote(Trim(text.substr(equals + 1)));
  }
  return std::nullopt;
}

std::string ProfileDefault(const char* defaultText) {
  return TrimEnd(defaultText == nullptr ? "" : defaultText);
}

}  // namespace win95
