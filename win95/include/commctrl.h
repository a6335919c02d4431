// The common controls as the simulated Windows 95 PC offers them to the
// launcher in the host build: the progress bar's class and messages, and the
// library's one function. The library "comctl32.dll" is loaded at run time,
// and its function reached through GetProcAddress.
#ifndef WIN95_INCLUDE_COMMCTRL_H
#define WIN95_INCLUDE_COMMCTRL_H

#include <windows.h>

#define PROGRESS_CLASSA "msctls_progress32"
#define PBM_SETRANGE (WM_USER + 1)
#define PBM_SETPOS (WM_USER + 2)
#define PBM_DELTAPOS (WM_USER + 3)
#define PBM_SETSTEP (WM_USER + 4)
#define PBM_STEPIT (WM_USER + 5)
#define PBM_SETRANGE32 (WM_USER + 6)
#define PBM_GETRANGE (WM_USER + 7)
#define PBM_GETPOS (WM_USER + 8)

void WINAPI InitCommonControls();

#endif  // WIN95_INCLUDE_COMMCTRL_H
