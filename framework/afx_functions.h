// The framework's global functions: the application, its main window and
// handles, message boxes, the quit request, the start and end of a run, and
// the common controls.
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
// afresh (no windows known, the module handles, no common controls held) and
// the application's instance handle, main window (none) and name. TRUE: a
// run needs nothing at its start that could be missing.
BOOL AfxWinInit(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);

// Loads the common controls from the system directory for the rest of the
// run, unless this run holds them already, so that their classes (the
// progress bar's) are registered; a window that uses one calls it before it
// is created. A program that waits for them until then starts sooner and
// smaller. FALSE when the library or its function is missing: nothing is
// held then, and a later call tries again.
BOOL AfxEnsureCommonControls();

// Ends the run: the framework forgets every window, frees its temporary
// window objects and the common controls.
void AfxWinTerm();

#endif  // FRAMEWORK_AFX_FUNCTIONS_H
