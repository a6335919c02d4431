// The enumeration of the phonebook's entries.
#include "dialup/entry_enumeration.h"

BOOL EnumPhonebookEntries(const CRasApi& ras, RASENTRYNAMEA (&entries)[kMostPhonebookEntries], UINT& count) {
  count = 0;
  DWORD returned = 0;
  DWORD size = sizeof(entries);
  entries[0].dwSize = sizeof(RASENTRYNAMEA);
  if (ras.EnumEntries(entries, &size, &returned) != 0) return FALSE;
  count = returned < kMostPhonebookEntries ? returned : kMostPhonebookEntries;
  for (UINT i = 0; i < count; ++i) entries[i].szEntryName[RAS_MaxEntryName] = '\0';
  return TRUE;
}
