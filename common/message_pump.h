// The launcher's one message pump, for its waits that keep its windows
// answering. Every message that arrives for the launcher's thread is
// dispatched; the messages of the dialog a wait shows go to the dialog
// manager first, which handles its keys (Enter, Escape, Tab). A quit request
// met on the way neither ends the wait nor stops the dispatching: the pump
// holds it and posts it again, with its exit code, when the wait is over, so
// that the launcher's own loop still sees it.
#ifndef COMMON_MESSAGE_PUMP_H
#define COMMON_MESSAGE_PUMP_H

#include <windows.h>

#include "framework/wnd.h"

class MessagePump {
 public:
  // A pump for one wait. `dialog`: the dialog shown for the wait, whose
  // messages go to the dialog manager while it has a window; null when the
  // wait shows none. The dialog must outlive the pump.
  explicit MessagePump(CWnd* dialog = nullptr);
  // The wait is over: a quit request met meanwhile is posted again.
  ~MessagePump();
  MessagePump(const MessagePump&) = delete;
  MessagePump& operator=(const MessagePump&) = delete;

  // Dispatches the messages waiting for the thread, until none is left.
  void DispatchWaitingMessages();
  // Dispatches at most one waiting message.
  void DispatchOne();

 private:
  // Takes the next waiting message and handles it; false when none was
  // waiting.
  bool DispatchNext();

  CWnd* m_pDialog;
  bool m_bQuitHeld = false;
  int m_nQuitCode = 0;
};

// Waits until the process has ended, dispatching the launcher's messages as
// they come (MessagePump), without polling. False when the process cannot be
// waited for.
bool WaitForProcessEnd(HANDLE process);

#endif  // COMMON_MESSAGE_PUMP_H
