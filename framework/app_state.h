// The framework's state for one run of the program: the application object,
// the module handles and the window map. It is the framework's one piece of
// process-wide state, as the classic framework keeps all of its own in one
// place; AfxWinInit starts it afresh for each run and AfxWinTerm ends it.
#ifndef FRAMEWORK_APP_STATE_H
#define FRAMEWORK_APP_STATE_H

#include <windows.h>

#include <commctrl.h>

#include "framework/library_binding.h"
#include "framework/window_map.h"

class CWinApp;

namespace framework {

// The function of the common controls library that the framework calls.
#define COMMON_CONTROLS_FUNCTIONS(FUNCTION) FUNCTION(InitCommonControls)
LIBRARY_FUNCTIONS(CommonControlsFunctions, COMMON_CONTROLS_FUNCTIONS);

struct AppState {
  CWinApp* app = nullptr;        // registered by the CWinApp constructor
  HINSTANCE instance = nullptr;  // the program's module in this run
  HINSTANCE resources = nullptr; // where dialogs, strings and icons are loaded from
  LibraryBinding<CommonControlsFunctions> commonControls{"comctl32.dll"};  // loaded once a window needs it
  WindowMap windows;
};

// The one state, made on first use (the application object registers itself
// during static initialisation).
AppState& TheAppState();

}  // namespace framework

#endif  // FRAMEWORK_APP_STATE_H
