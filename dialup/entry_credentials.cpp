// The lookup of an entry's stored credentials.
#include "dialup/entry_credentials.h"

#include <string.h>

#include "common/text.h"
#include "dialup/lan_entry.h"
#include "framework/memory_wipe.h"

EntryCredentials LookUpEntryCredentials(const CRasApi& ras, const char* entryName, const char* lanEntryName) {
  EntryCredentials credentials{1, TRUE, CString(), CString()};
  if (IsLanEntry(entryName, lanEntryName)) {
    credentials.bEnableFields = FALSE;
    return credentials;
  }
  RASDIALPARAMSA parameters;
  memset(&parameters, 0, sizeof(parameters));
  parameters.dwSize = sizeof(parameters);
  CopyText(parameters.szEntryName, entryName);
  BOOL passwordReturned = FALSE;
  if (ras.GetEntryDialParams(&parameters, &passwordReturned) != 0) {
    credentials.nResult = 0;
  } else {
    parameters.szUserName[RAS_UserNameLength] = '\0';
    parameters.szPassword[RAS_PasswordLength] = '\0';
    credentials.strUserName = parameters.szUserName;
    if (passwordReturned) credentials.strPassword = parameters.szPassword;
  }
  WipeMemory(&parameters, sizeof(parameters));
  return credentials;
}
