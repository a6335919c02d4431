// What a user does to the controls of another program's window. Each action
// returns true when it took effect; on false, *failure says why.
#ifndef TESTBED_UIDRIVER_USER_ACTIONS_H
#define TESTBED_UIDRIVER_USER_ACTIONS_H

#include <windows.h>

#include <string>

namespace uidriver {

// Presses a button: BM_CLICK, which the button handles as a mouse click and
// reports to its owner (BN_CLICKED). The owner may answer with a long job or
// a modal window of its own, so the driver waits at most a second for the
// click to be handled and then goes on; the click stands either way.
bool ClickButton(HWND button, std::string* failure);

// Ticks (checked true) or clears a check box by clicking it when its state
// differs, then confirms the new state.
bool SetCheck(HWND checkBox, bool checked, std::string* failure);

// Replaces the text of an edit control: selects all of it and types the
// text one character at a time (WM_CHAR), so the owner sees EN_CHANGE.
bool TypeText(HWND edit, const std::string& text, std::string* failure);

// Selects the first combo box item that begins with text, and tells the
// owner as a user's selection does (CBN_SELCHANGE).
bool SelectItem(HWND comboBox, const std::string& text, std::string* failure);

// Presses and releases a key (VK_RETURN, VK_ESCAPE) in the window: the key
// goes to the control that has the focus in the window's thread, or to the
// window itself when none of its controls has it.
bool PressKey(HWND window, UINT virtualKey, std::string* failure);

// Waits, up to timeoutMs, until the window is the active and foreground
// window, and then tells it so once more (WM_NCACTIVATE), so that it draws
// its caption as active. A window becomes the active one a moment after it
// is shown, and the driver may find it in between. Wine draws a message box
// without owner, shown by a program with no other window, with an inactive
// caption although it is the active window, where Windows 95 draws it
// active.
bool Activate(HWND window, DWORD timeoutMs, std::string* failure);

}  // namespace uidriver

#endif
