#include "runtime/command_line.h"

namespace {

bool IsBlank(char character) { return character == ' ' || character == '\t'; }

}  // namespace

char* ArgumentsOf(char* commandLine) {
  char* at = commandLine;
  if (*at == '"') {
    ++at;
    while (*at != '\0' && *at != '"') ++at;
    if (*at == '"') ++at;
  } else {
    while (*at != '\0' && !IsBlank(*at)) ++at;
  }
  while (IsBlank(*at)) ++at;
  return at;
}
