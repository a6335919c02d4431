// The entries of the default Dial-Up Networking phonebook, enumerated into
// the connection dialog's fixed array of entry names.
#ifndef DIALUP_ENTRY_ENUMERATION_H
#define DIALUP_ENTRY_ENUMERATION_H

#include <windows.h>

#include <ras.h>

#include "dialup/ras_api.h"

// The entry names the dialog holds; a phonebook with more entries cannot be
// enumerated (RAS answers ERROR_BUFFER_TOO_SMALL).
constexpr UINT kMostPhonebookEntries = 255;

// Asks RAS for the phonebook's entries, in its order, into `entries`, and
// their number into `count`. FALSE when RAS fails: `count` is 0 then, and
// the dialog leaves its service list as it is. Every name returned is
// terminated.
BOOL EnumPhonebookEntries(const CRasApi& ras, RASENTRYNAMEA (&entries)[kMostPhonebookEntries], UINT& count);

#endif  // DIALUP_ENTRY_ENUMERATION_H
