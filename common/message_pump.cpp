#include "common/message_pump.h"

#include "framework/framework.h"

MessagePump::MessagePump(CWnd* dialog) : m_pDialog(dialog) {}

MessagePump::~MessagePump() {
  if (m_bQuitHeld) AfxPostQuitMessage(m_nQuitCode);
}

void MessagePump::DispatchWaitingMessages() {
  while (DispatchNext()) {
  }
}

void MessagePump::DispatchOne() { DispatchNext(); }

bool MessagePump::DispatchNext() {
  MSG message;
  if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) return false;
  if (message.message == WM_QUIT) {
    m_bQuitHeld = true;
    m_nQuitCode = static_cast<int>(message.wParam);
    return true;
  }
  if (m_pDialog != nullptr && m_pDialog->GetSafeHwnd() != nullptr && m_pDialog->IsDialogMessage(&message)) {
    return true;
  }
  TranslateMessage(&message);
  DispatchMessageA(&message);
  return true;
}

bool WaitForProcessEnd(HANDLE process) {
  if (process == nullptr || process == INVALID_HANDLE_VALUE) return false;
  MessagePump pump;
  for (;;) {
    const DWORD woken = MsgWaitForMultipleObjects(1, &process, FALSE, INFINITE, QS_ALLINPUT);
    if (woken != WAIT_OBJECT_0 + 1) return woken == WAIT_OBJECT_0;
    pump.DispatchWaitingMessages();
  }
}
