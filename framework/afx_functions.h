// The framework's global functions: the application, its main window and
// handles, message boxes, the quit request, and the start and end of a run.
#ifndef FRAMEWORK_AFX_FUNCTIONS_H
#define FRAMEWORK_AFX_FUNCTIONS_H

#include <windows.h>

class CWinApp;
class CWnd;

// The one application object; null when the program has none.
CWinApp* AfxGetApp();

// The application's main window (its m_pMainWnd); null when none.
CWnd* AfxGetMainWnd();

// A message box with the application's name as caption, owned by the main
// window when that has a window. There is no help file: `helpId` is not
// used. Returns the button pressed (0 when the box could not be shown).
int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);

// Posts the quit request with `exitCode` to the thread's queue.
void AfxPostQuitMessage(int exitCode);

// The program's module in this run, and the module its dialogs, strings and
// icons are loaded from (the same).
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();

// The application's name: the name given to its constructor, else the
// module's file name without extension; "" without an application.
const char* AfxGetAppName();

// Starts a run of the program in module `instance`: the framework's state
// afresh (no windows known, the module handles), the common controls loaded
// from the system directory (their classes registered), and the
// application's instance handle, main window (none) and name. Returns FALSE
// when the common controls cannot be loaded, as Windows refuses to start a
// program whose libraries are missing; TRUE otherwise.
BOOL AfxWinInit(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);

// Ends the run: the framework forgets every window, frees its temporary
// window objects and the common controls.
void AfxWinTerm();

#endif  // FRAMEWORK_AFX_FUNCTIONS_H
