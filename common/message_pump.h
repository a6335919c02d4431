// The launcher's waits that keep its windows answering: every message that
// arrives for its thread is dispatched while it waits, and a quit request met
// meanwhile is held and posted again for the launcher's own loop.
#ifndef COMMON_MESSAGE_PUMP_H
#define COMMON_MESSAGE_PUMP_H

#include <windows.h>

// Dispatches the messages waiting for the launcher's thread; returns when none
// is left or when a quit request was met (which is posted again, so the
// launcher's own loop still sees it).
void DispatchWaitingMessages();

// Waits until the process has ended, dispatching the launcher's messages as
// they come, without polling. A quit request met meanwhile does not end the
// wait or the dispatching: it is held and posted again when the wait is
// over. False when the process cannot be waited for.
bool WaitForProcessEnd(HANDLE process);

#endif  // COMMON_MESSAGE_PUMP_H
