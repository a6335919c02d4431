// The texts of the connection dialog's dialling that live in the resource
// script's string table; the dialog loads them and hands them to the
// dialling rules.
#ifndef DIALUP_DIAL_TEXTS_H
#define DIALUP_DIAL_TEXTS_H

#include "framework/cstring.h"

struct DialTexts {
  CString strCancelled;       // string 15362, "Connection cancelled."
  CString strFailed;          // string 15363, "Network Connection Failed."
  CString strFailureMessage;  // string 15366, the text of the failure message box
  CString strConnected;       // string 15368, "Connected to %s.": %s is the entry's name
};

#endif  // DIALUP_DIAL_TEXTS_H
