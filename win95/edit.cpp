// The edit class, single line: the text, a selection that typed characters
// replace, the most characters the user may type (EN_MAXTEXT to the parent
// for one too many), EN_CHANGE to the parent whenever the text changes, and
// the password box (ES_PASSWORD), which keeps its text and shows each
// character as an asterisk.
#include <algorithm>

#include "controls.h"

namespace win95 {
namespace {

// What a new edit box lets the user type, and what EM_LIMITTEXT 0 sets on
// Windows 95's single-line edit box.
constexpr size_t kDefaultLimit = 30000;
constexpr size_t kLargestLimit = 0x7FFE;
constexpr char kPasswordCharacter = '*';

struct EditState : ControlState {
  size_t selectionStart = 0;
  size_t selectionEnd = 0;
  size_t limit = kDefaultLimit;
};

Window& WindowOf(HWND edit) { return *CurrentDesktop().windows().Find(edit); }
std::string& TextOf(HWND edit) { return WindowOf(edit).text; }
bool IsPasswordBox(const Window& window) { return IsClass(window, "Edit") && (window.style & ES_PASSWORD); }

void SetSelection(HWND edit, WPARAM start, LPARAM end) {
  EditState& state = ControlStateOf<EditState>(edit);
  const size_t length = TextOf(edit).size();
  const auto clamp = [length](intptr_t at) { return at < 0 ? length : std::min(length, static_cast<size_t>(at)); };
  state.selectionStart = clamp(static_cast<intptr_t>(start));
  state.selectionEnd = clamp(end);
  if (state.selectionStart > state.selectionEnd) std::swap(state.selectionStart, state.selectionEnd);
}

// The limit holds only what the user types: a text set by the program may be
// longer, and then nothing more can be typed until it is shorter.
void TypeCharacter(HWND edit, char character) {
  EditState& state = ControlStateOf<EditState>(edit);
  std::string& text = TextOf(edit);
  size_t start = std::min(state.selectionStart, text.size());
  const size_t end = std::min(state.selectionEnd, text.size());
  if (character == '\b') {
    if (start == end && start > 0) --start;
    text.erase(start, end - start);
  } else {
    if (static_cast<unsigned char>(character) < 0x20) return;
    if (text.size() - (end - start) >= state.limit) {
      NotifyParent(edit, EN_MAXTEXT);
      return;
    }
    text.replace(start, end - start, 1, character);
    ++start;
  }
  state.selectionStart = state.selectionEnd = start;
  NotifyParent(edit, EN_CHANGE);
}

}  // namespace

std::string ShownTextOf(HWND control) {
  const Window& window = WindowOf(control);
  if (IsPasswordBox(window)) return std::string(window.text.size(), kPasswordCharacter);
  return window.text;
}

LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      ControlStateOf<EditState>(edit);
      return 0;
    case WM_SETTEXT: {
      const LRESULT result = DefWindowProcA(edit, message, wParam, lParam);
      SetSelection(edit, 0, 0);
      NotifyParent(edit, EN_CHANGE);
      return result;
    }
    case WM_CHAR:
      TypeCharacter(edit, static_cast<char>(wParam));
      return 0;
    case EM_SETSEL:
      SetSelection(edit, wParam, lParam);
      return 0;
    case EM_GETSEL: {
      const EditState& state = ControlStateOf<EditState>(edit);
      return MAKELONG(state.selectionStart, state.selectionEnd);
    }
    case EM_LIMITTEXT:
      ControlStateOf<EditState>(edit).limit = wParam == 0 ? kLargestLimit : wParam;
      return 0;
    case EM_GETLIMITTEXT:
      return static_cast<LRESULT>(ControlStateOf<EditState>(edit).limit);
    case EM_GETPASSWORDCHAR:
      return IsPasswordBox(WindowOf(edit)) ? kPasswordCharacter : 0;
    case WM_LBUTTONDOWN:
      SetFocus(edit);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    default:
      return DefWindowProcA(edit, message, wParam, lParam);
  }
}

}  // namespace win95
