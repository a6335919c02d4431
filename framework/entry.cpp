// The program's entry point: runs the one application object.
#include <windows.h>

#include "framework/afx_functions.h"
#include "framework/win_app.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand) {
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return -1;
  if (!app->AcceptStart()) return 0;
  if (!AfxWinInit(instance, previous, commandLine, showCommand)) return -1;
  const int exitCode = app->InitInstance() ? app->Run() : app->ExitInstance();
  AfxWinTerm();
  return exitCode;
}
