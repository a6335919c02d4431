#include "common/message_pump.h"

#include "framework/framework.h"

namespace {

// Dispatches the waiting messages; false when a quit request was met (it is
// taken from the queue: the caller posts it again).
bool PumpWaitingMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) {
    if (!AfxGetApp()->PumpMessage()) return false;
    Sleep(0);
  }
  return true;
}

}  // namespace

void DispatchWaitingMessages() {
  if (!PumpWaitingMessages()) AfxPostQuitMessage(0);
}

bool WaitForProcessEnd(HANDLE process) {
  if (process == nullptr || process == INVALID_HANDLE_VALUE) return false;
  bool quitMet = false;
  bool ended = false;
  for (;;) {
    const DWORD woken = MsgWaitForMultipleObjects(1, &process, FALSE, INFINITE, QS_ALLINPUT);
    if (woken == WAIT_OBJECT_0) ended = true;
    if (woken != WAIT_OBJECT_0 + 1) break;
    if (!PumpWaitingMessages()) quitMet = true;
  }
  if (quitMet) AfxPostQuitMessage(0);
  return ended;
}

