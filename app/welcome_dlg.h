// The welcome dialog (template 101): the service's picture, its name, tagline
// and support contacts, "Don't show this message again", Continue and Cancel.
// A plain Win32 dialog procedure, run by the launch configuration.
#ifndef APP_WELCOME_DLG_H
#define APP_WELCOME_DLG_H

#include <windows.h>

// Ends the dialog with 1 (Continue) or 2 (Cancel, Escape). The check box's
// state is kept in the welcome choice as "0" or "1" whenever it is clicked.
INT_PTR CALLBACK WelcomeDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

#endif  // APP_WELCOME_DLG_H
