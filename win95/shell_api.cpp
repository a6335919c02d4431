// The shell's Win32 call of the host build, answered by the current PC.
#include <windows.h>

#include "pc.h"
#include "shell.h"

HINSTANCE WINAPI ShellExecuteA(HWND hwnd, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters, LPCSTR lpDirectory,
                               INT nShowCmd) {
  return win95::Pc::Current().shell().Execute(hwnd, lpOperation, lpFile, lpParameters, lpDirectory, nShowCmd);
}
