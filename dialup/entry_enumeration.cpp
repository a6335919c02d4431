// The enumeration of the phonebook's entries.
#include "dialup/entry_enumeration.h"

UINT EnumPhonebookEntries(const CRasApi& ras, RASENTRYNAMEA (&entries)[kMostPhonebookEntries]) {
  DWORD count = 0;
  DWORD size = sizeof(entries);
  entries[0].dwSize = sizeof(RASENTRYNAMEA);
  if (ras.EnumEntries(entries, &size, &count) != 0) return 0;
  if (count > kMostPhonebookEntries) count = kMostPhonebookEntries;
  for (DWORD i = 0; i < count; ++i) entries[i].szEntryName[RAS_MaxEntryName] = '\0';
  return count;
}
