// The test for the local network's entry.
#include "dialup/lan_entry.h"

#include <string.h>

BOOL IsLanEntry(const char* entryName, const char* lanEntryName) {
  const size_t length = strlen(lanEntryName);
  return strlen(entryName) == length && memcmp(entryName, lanEntryName, length) == 0 ? TRUE : FALSE;
}
