// Running the CD's programs: the launcher starts one program from the media,
// keeps its own windows alive while the program runs, and reads its exit code.
#ifndef COMMON_CHILD_PROGRAM_H
#define COMMON_CHILD_PROGRAM_H

#include <windows.h>

// What RunMediaProgram returns for a program that was not run to its end.
constexpr int kProgramNotRun = -1;

// Runs media root + `subdirectory` + `fileName` with `arguments` after one
// space, its first window shown with `showCommand`, and waits for it to end
// while dispatching the launcher's messages. Failures are told with
// `errorText` (caption "Plaxium Installation Error", style `buttons` plus the
// exclamation icon, owned by `owner`); a failed start is retried while the
// user answers Retry. Returns the program's exit code, or kProgramNotRun when
// it was not run to its end (media missing, file missing, start given up, exit code
// unreadable).
int RunMediaProgram(const char* fileName, const char* subdirectory, const char* arguments, WORD showCommand,
                    const char* errorText, UINT buttons, HWND owner);

// Starts `commandLine` (a program's quoted full path and its arguments) with
// its first window shown as `showCommand`. On success `started` holds the
// process and thread handles, which the caller closes. False when Windows
// refused the start. Every program the launcher starts goes through here.
bool StartProcess(char* commandLine, WORD showCommand, DWORD creationFlags, PROCESS_INFORMATION& started);

// Console control handler installed around the browser installer: on log-off
// and shut-down the CD is asked for first. Always returns TRUE.
BOOL WINAPI MediaCtrlHandler(DWORD ctrlType);

#endif  // COMMON_CHILD_PROGRAM_H
