// The stand-in for the provider's dial-up helper library on the CD,
// "plaxium\PSI\rnaph.dll": a library with no functions, which the launcher
// copies into the Windows system folder and nothing loads.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
  return TRUE;
}
