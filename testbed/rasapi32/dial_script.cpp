#include "rasapi32/dial_script.h"

#include <cstdlib>

#include "common/phonebook_store.h"

namespace rasapi32 {

namespace {

constexpr char kConnectingScript[] = "0 1 2 3 5 14 8192";

bool IsDigit(char character) {
  return character >= '0' && character <= '9';
}

// One decimal number at *text, which moves past it.
bool ParseNumber(const char** text, DWORD* number) {
  if (!IsDigit(**text)) {
    return false;
  }
  char* end = nullptr;
  *number = static_cast<DWORD>(std::strtoul(*text, &end, 10));
  *text = end;
  return true;
}

}  // namespace

bool ParseDialScript(const char* text, DialScript* script) {
  script->count = 0;
  for (;;) {
    while (*text == ' ') ++text;
    if (*text == '\0') return true;
    if (script->count == kMostDialSteps) return false;
    DialStep& step = script->steps[script->count++];
    step.error = 0;
    if (!ParseNumber(&text, &step.state)) return false;
    if (*text == ':' && !(++text, ParseNumber(&text, &step.error))) return false;
    if (*text != ' ' && *text != '\0') return false;
  }
}

bool ReadDialScript(DialScript* script) {
  char text[512];
  if (!testbed::ReadDialUpText("Dial Script", text, sizeof(text))) {
    return ParseDialScript(kConnectingScript, script);
  }
  return ParseDialScript(text, script);
}

}  // namespace rasapi32
