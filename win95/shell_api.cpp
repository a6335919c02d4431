// The function "shell32.dll" exports on the simulated PC, answered by the
// current PC's shell. A program reaches it through GetProcAddress.
#include <windows.h>

#include "pc.h"
#include "shell.h"

HINSTANCE WINAPI ShellExecuteA(HWND hwnd, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters, LPCSTR lpDirectory,
                               INT nShowCmd) {
  return win95::Pc::Current().shell().Execute(hwnd, lpOperation, lpFile, lpParameters, lpDirectory, nShowCmd);
}

namespace win95 {

Libraries::Functions ShellExports() { return {{"ShellExecuteA", Exported(ShellExecuteA)}}; }

}  // namespace win95
