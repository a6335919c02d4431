// The window classes of the desktop: the dialog class "#32770" and the
// controls that the launcher's dialogs hold (button, static, edit, combo box,
// progress bar), with the messages the launcher sends them. The controls
// draw nothing: WM_PAINT, like every message a class does not handle itself,
// goes to DefWindowProcA, which validates the window.
#ifndef WIN95_CONTROLS_H
#define WIN95_CONTROLS_H

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "desktop.h"
#include "window.h"

namespace win95 {

LRESULT CALLBACK ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK StaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ComboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ProgressBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The procedure of a class by its name (any case); null for a class the
// desktop does not have.
WNDPROC ProcOfClass(const std::string& className);
bool IsClass(const Window& window, const char* className);

// A window that has just become visible: the screen records what it shows
// (its text; a static's text, a progress bar's position).
void RecordWhatControlShows(HWND control);
// The screen's record of the text a visible window shows.
void RecordWindowText(HWND window);

// The screen's records of a static's text and of a progress bar's position.
void RecordStaticText(HWND control);
void RecordProgress(HWND control);

// The text as the person sees it on the control: a password box's characters
// masked, every other control's window text.
std::string ShownTextOf(HWND control);
// The items of a combo box's list, in list order.
std::vector<std::string> ItemsOf(HWND combo);

// WM_COMMAND with the control's id and `code` to its parent.
void NotifyParent(HWND control, WORD code);

// A message of the combo box class: the person picks item wParam from the
// open list (a change of selection the launcher is told of with CBN_SELCHANGE).
constexpr UINT kComboPickItem = WM_USER + 0x7000;

// The state a control class keeps for `window`, made on first use.
template <class State>
State& ControlStateOf(HWND window) {
  Window* found = CurrentDesktop().windows().Find(window);
  if (!found->control) found->control = std::make_unique<State>();
  return static_cast<State&>(*found->control);
}

}  // namespace win95

#endif  // WIN95_CONTROLS_H
