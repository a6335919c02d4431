// The phonebook entry that needs no credentials: the local network, which
// the connection dialog never asks RAS about.
#ifndef DIALUP_LAN_ENTRY_H
#define DIALUP_LAN_ENTRY_H

#include <windows.h>

// Whether `entryName` is `lanEntryName`, the name the dialog loads from
// string 6000 ("Local Area Network"): compared exactly, letter case
// significant. For that entry the dialog disables Settings and both
// credential boxes and asks RAS nothing; every other entry has them enabled
// and its stored credentials looked up.
BOOL IsLanEntry(const char* entryName, const char* lanEntryName);

#endif  // DIALUP_LAN_ENTRY_H
