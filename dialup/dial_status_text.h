// The connection dialog's status line during a dial: the text each state
// that RAS reports puts there.
#ifndef DIALUP_DIAL_STATUS_TEXT_H
#define DIALUP_DIAL_STATUS_TEXT_H

#include <windows.h>

#include "dialup/dial_texts.h"
#include "framework/cstring.h"

struct DialStatusText {
  BOOL bConnectionState;  // `state` is one of RAS's connection states
  BOOL bChanges;          // FALSE: the status line keeps what it shows
  CString strText;        // the new text, with the entry's name whole in place of %s
};

// The status line for connection state `state` of a dial of `entry`. The
// connected and disconnected states take their texts from `texts`; a value
// that is no connection state changes nothing.
DialStatusText StatusTextFor(UINT state, const char* entry, const DialTexts& texts);

#endif  // DIALUP_DIAL_STATUS_TEXT_H
