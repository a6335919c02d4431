// The credentials the connection dialog shows for the selected phonebook
// entry: none for the local network's entry, else the user name and
// password that Dial-Up Networking has stored for it.
#ifndef DIALUP_ENTRY_CREDENTIALS_H
#define DIALUP_ENTRY_CREDENTIALS_H

#include <windows.h>

#include "dialup/ras_api.h"
#include "framework/cstring.h"

struct EntryCredentials {
  int nResult;          // 1, or 0 when RAS has no stored dial parameters for the entry
  BOOL bEnableFields;   // Settings and both credential boxes; FALSE for the local network's entry
  CString strUserName;  // the user name box's text (and the dialog's user name)
  // The password box's text: the stored password when RAS returned one,
  // else empty. The dialog puts it into its box; Connect reads the box back
  // into the dialog's password.
  CString strPassword;
};

// The credentials of `entryName`. The local network's entry (`lanEntryName`,
// see IsLanEntry) gets none and RAS is not asked. For any other entry RAS
// is asked for the stored dial parameters of the first 256 characters of
// the name; when it fails both texts are empty.
EntryCredentials LookUpEntryCredentials(const CRasApi& ras, const char* entryName, const char* lanEntryName);

#endif  // DIALUP_ENTRY_CREDENTIALS_H
