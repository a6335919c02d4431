// The list of what the opener was asked to open, kept in the registry for
// the harness: HKEY_LOCAL_MACHINE\Software\PlaxiNow Testbed\Opened holds one
// REG_SZ value per call, named by its number in decimal ("1" for the first
// call, "2" for the next, ...), whose text is the call's arguments joined by
// single spaces (for the shell's "%1", the address or the document's path).
#ifndef TESTBED_OPENER_OPENED_LIST_H
#define TESTBED_OPENER_OPENED_LIST_H

#include <windows.h>

namespace opener {

extern const char kOpenedKey[];

// Adds the text as the next entry of the list, creating the key when needed.
// Returns ERROR_SUCCESS or the Win32 code of the failed call.
LONG RecordOpened(const char* target);

}  // namespace opener

#endif
