// Which phonebook entry the connection dialog selects when it fills its
// service list: PSINet's, the service the launcher recommends, when the
// phonebook has one.
#ifndef DIALUP_PREFERRED_ENTRY_H
#define DIALUP_PREFERRED_ENTRY_H

#include <windows.h>

#include <ras.h>

struct PreferredEntry {
  int nIndex;         // the item to select
  BOOL bPsiNetFound;  // a PSINet entry is listed: the dialog disables PSINet Info
};

// Among the `count` entries of the service list, in list order: the first
// whose name begins with "PSINet", letter case ignored; index 0 (the first
// item, or no selection in an empty list) when there is none.
PreferredEntry ChoosePreferredEntry(const RASENTRYNAMEA* entries, UINT count);

#endif  // DIALUP_PREFERRED_ENTRY_H
