#include "uidriver/user_actions.h"

namespace uidriver {

namespace {

constexpr UINT kHandledWithinMs = 1000;
constexpr UINT kAnswerWithinMs = 5000;
constexpr DWORD kActivationPollMs = 50;

// Sends a message to a window of another thread. A message that has not been
// answered within the time still reaches the window; timedOut tells the two
// outcomes apart.
bool Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT timeoutMs, LRESULT* answer,
          bool* timedOut) {
  DWORD_PTR result = 0;
  SetLastError(ERROR_SUCCESS);
  const bool answered = SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, timeoutMs, &result) != 0;
  *timedOut = !answered && GetLastError() == ERROR_TIMEOUT;
  *answer = static_cast<LRESULT>(result);
  return answered;
}

bool SendAndWait(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* answer) {
  bool timedOut = false;
  return Send(window, message, wParam, lParam, kAnswerWithinMs, answer, &timedOut);
}

bool IsCheckBox(HWND window) {
  const LONG type = GetWindowLongA(window, GWL_STYLE) & BS_TYPEMASK;
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}

bool IsActive(HWND window) {
  GUITHREADINFO thread = {};
  thread.cbSize = sizeof(thread);
  return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) && thread.hwndActive == window &&
         GetForegroundWindow() == window;
}

}  // namespace

bool ClickButton(HWND button, std::string* failure) {
  LRESULT answer = 0;
  bool timedOut = false;
  if (!Send(button, BM_CLICK, 0, 0, kHandledWithinMs, &answer, &timedOut) && !timedOut) {
    *failure = "the button did not take the click";
    return false;
  }
  return true;
}

bool SetCheck(HWND checkBox, bool checked, std::string* failure) {
  if (!IsCheckBox(checkBox)) {
    *failure = "not a check box";
    return false;
  }
  const WPARAM wanted = checked ? BST_CHECKED : BST_UNCHECKED;
  LRESULT state = 0;
  if (!SendAndWait(checkBox, BM_GETCHECK, 0, 0, &state)) {
    *failure = "the check box does not answer";
    return false;
  }
  if (static_cast<WPARAM>(state) != wanted) {
    LRESULT ignored = 0;
    if (!SendAndWait(checkBox, BM_CLICK, 0, 0, &ignored) || !SendAndWait(checkBox, BM_GETCHECK, 0, 0, &state)) {
      *failure = "the check box did not take the click";
      return false;
    }
  }
  if (static_cast<WPARAM>(state) != wanted) {
    *failure = "the check box stayed as it was";
    return false;
  }
  return true;
}

bool TypeText(HWND edit, const std::string& text, std::string* failure) {
  LRESULT ignored = 0;
  if (!SendAndWait(edit, EM_SETSEL, 0, -1, &ignored)) {
    *failure = "the edit does not answer";
    return false;
  }
  for (const char character : text) {
    if (!SendAndWait(edit, WM_CHAR, static_cast<unsigned char>(character), 1, &ignored)) {
      *failure = "the edit stopped answering";
      return false;
    }
  }
  return true;
}

bool SelectItem(HWND comboBox, const std::string& text, std::string* failure) {
  LRESULT index = CB_ERR;
  if (!SendAndWait(comboBox, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str()),
                   &index) ||
      index == CB_ERR) {
    *failure = "no such item";
    return false;
  }
  const int id = GetDlgCtrlID(comboBox);
  LRESULT ignored = 0;
  bool timedOut = false;
  if (!Send(GetParent(comboBox), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(comboBox),
            kHandledWithinMs, &ignored, &timedOut) &&
      !timedOut) {
    *failure = "the owner did not take the selection";
    return false;
  }
  return true;
}

bool PressKey(HWND window, UINT virtualKey, std::string* failure) {
  GUITHREADINFO thread = {};
  thread.cbSize = sizeof(thread);
  HWND target = window;
  if (GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) && thread.hwndFocus != nullptr &&
      (thread.hwndFocus == window || IsChild(window, thread.hwndFocus))) {
    target = thread.hwndFocus;
  }
  const LPARAM scanCode = static_cast<LPARAM>(MapVirtualKeyA(virtualKey, 0)) << 16;
  if (!PostMessageA(target, WM_KEYDOWN, virtualKey, scanCode | 1) ||
      !PostMessageA(target, WM_KEYUP, virtualKey, scanCode | 1 | (1 << 30) | (1u << 31))) {
    *failure = "the key could not be posted";
    return false;
  }
  return true;
}

bool Activate(HWND window, DWORD timeoutMs, std::string* failure) {
  const DWORD start = GetTickCount();
  while (!IsActive(window)) {
    if (GetTickCount() - start >= timeoutMs) {
      *failure = "the window is not the active one";
      return false;
    }
    Sleep(kActivationPollMs);
  }
  SendMessageA(window, WM_NCACTIVATE, TRUE, 0);
  return true;
}

}  // namespace uidriver
