// The number of the message through which RAS reports a dial's progress to
// a window: registered under "RasDialEvent", as RAS itself registers it.
#ifndef DIALUP_RAS_DIAL_EVENT_H
#define DIALUP_RAS_DIAL_EVENT_H

#include <windows.h>

// RegisterWindowMessageA("RasDialEvent"), or WM_RASDIALEVENT (0xCCCD) when
// the registration fails.
UINT RasDialEventMessage();

#endif  // DIALUP_RAS_DIAL_EVENT_H
