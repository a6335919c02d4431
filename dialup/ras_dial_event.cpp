// The registered number of RAS's dial progress message.
#include "dialup/ras_dial_event.h"

#include <ras.h>

UINT RasDialEventMessage() {
  const UINT message = RegisterWindowMessageA("RasDialEvent");
  return message != 0 ? message : WM_RASDIALEVENT;
}
