#include "common/quoted_command.h"

#include <string.h>

#include "common/text.h"

bool BuildQuotedCommand(char* target, size_t capacity, const char* programPath, const char* arguments) {
  const bool quoted = strchr(programPath, ' ') != nullptr;
  if (arguments == nullptr) return FormatText(target, capacity, quoted ? "\"%s\"" : "%s", programPath);
  return FormatText(target, capacity, quoted ? "\"%s\" %s" : "%s %s", programPath, arguments);
}
