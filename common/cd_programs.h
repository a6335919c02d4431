// The programs the launcher runs from its CD, one row each (file, folder
// below the media root, arguments, show command, error text), and the
// control panel's modem wizard beside them. A new CD program is a row here.
#ifndef COMMON_CD_PROGRAMS_H
#define COMMON_CD_PROGRAMS_H

#include <windows.h>

enum class CdProgram {
  kEvaluation,        // "plaxium\pxnetsue.exe": the network components as a bit set
  kProductSetup,      // "plaxium\Setup.exe": the service's own setup
  kBrowserInstaller,  // "plaxium\MSIE\msie20.exe": Internet Explorer 2.0, with a restart
  kAccountSetUp,      // "plaxium\PSI\Psisetup.exe": the provider's account and phonebook entry
};

// Runs the program with its row's arguments through the child program
// runner (RunMediaProgram), its failures told with its row's text in a box
// owned by `owner` offering Retry and Cancel. Returns its exit code, or
// kProgramNotRun.
int RunCdProgram(CdProgram program, HWND owner);
// The same with other arguments than its row's (the evaluation's "-i N").
int RunCdProgramWith(CdProgram program, const char* arguments, HWND owner);

// Starts the control panel's "Install New Modem" wizard: "CONTROL.EXE
// MODEM.CPL,,ADD" by the control panel's full path (the Windows directory
// first, then the system directory; never the current one). The control
// panel hands the wizard to a process of its own and ends. False when no
// control panel was found or it could not be started.
bool StartModemWizard();

#endif  // COMMON_CD_PROGRAMS_H
