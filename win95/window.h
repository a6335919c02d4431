// One window of the simulated desktop: what Windows keeps for a window
// (class, procedure, styles, text, parent or owner, id, position) and the
// per-window bytes of its class (a dialog's DWLP_* values, a control's state).
#ifndef WIN95_WINDOW_H
#define WIN95_WINDOW_H

#include <windows.h>

#include <cstddef>
#include <memory>
#include <string>

namespace win95 {

// The state a control class keeps per window, beyond what every window has.
class ControlState {
 public:
  virtual ~ControlState() = default;
};

// The dialog manager's bytes of a dialog window.
struct DialogState {
  DLGPROC proc = nullptr;   // DWLP_DLGPROC
  LONG_PTR msgResult = 0;   // DWLP_MSGRESULT
  LONG_PTR user = 0;        // DWLP_USER
  int defaultId = IDOK;     // what DM_GETDEFID reports
  bool ended = false;       // EndDialog has marked it
  bool ownerDisabled = false;  // its modal loop disabled the owner, which EndDialog enables again
  INT_PTR result = 0;       // the result EndDialog gave
  size_t screenRecord = 0;  // its entry in the screen's record of dialogs
  bool recorded = false;    // screenRecord names its entry
  bool messageBox = false;  // a message box: recorded as such, answered by the user's script
};

struct Window {
  HWND handle = nullptr;
  std::string className;
  WNDPROC proc = nullptr;
  LONG style = 0;
  LONG exStyle = 0;
  std::string text;
  HWND parent = nullptr;  // child windows only
  HWND owner = nullptr;   // top-level windows only
  LONG_PTR id = 0;
  LONG_PTR userData = 0;
  HINSTANCE instance = nullptr;
  RECT rect{};            // screen coordinates; a child's relative to its parent's client area
  bool foreign = false;   // opened by another program on the PC
  DWORD processId = 0;    // the process that made it; 0 for a program not modelled as a process
  HWND lastActive = nullptr;  // a top-level window's: it or the window it owns that was active last
  HWND lastFocus = nullptr;   // a top-level window's: the window in it that had the focus last
  bool needsPaint = false;
  bool destroying = false;
  HICON bigIcon = nullptr;
  HICON smallIcon = nullptr;
  std::unique_ptr<DialogState> dialog;
  std::unique_ptr<ControlState> control;

  bool IsChild() const { return (style & WS_CHILD) != 0; }
};

}  // namespace win95

#endif  // WIN95_WINDOW_H
