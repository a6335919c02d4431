// The Win32 dynamic-library calls of the host build, answered by the current PC.
#include <windows.h>

#include "libraries.h"
#include "pc.h"

using win95::Pc;

HMODULE WINAPI LoadLibraryA(LPCSTR lpLibFileName) {
  return Pc::Current().libraries().Load(lpLibFileName);
}

FARPROC WINAPI GetProcAddress(HMODULE hModule, LPCSTR lpProcName) {
  return Pc::Current().libraries().Function(hModule, lpProcName);
}

BOOL WINAPI FreeLibrary(HMODULE hLibModule) {
  return Pc::Current().libraries().Free(hLibModule);
}
