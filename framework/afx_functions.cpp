#include "framework/afx_functions.h"

#include <commctrl.h>

#include "framework/app_state.h"
#include "framework/win_app.h"
#include "framework/wnd.h"

CWinApp* AfxGetApp() {
  return framework::TheAppState().app;
}

CWnd* AfxGetMainWnd() {
  CWinApp* app = AfxGetApp();
  return app != nullptr ? app->m_pMainWnd : nullptr;
}

int AfxMessageBox(const char* text, UINT type, UINT) {
  const CWnd* mainWindow = AfxGetMainWnd();
  const HWND owner = mainWindow != nullptr && IsWindow(mainWindow->m_hWnd) ? mainWindow->m_hWnd : nullptr;
  return MessageBoxA(owner, text, AfxGetAppName(), type);
}

void AfxPostQuitMessage(int exitCode) {
  PostQuitMessage(exitCode);
}

HINSTANCE AfxGetInstanceHandle() {
  return framework::TheAppState().instance;
}

HINSTANCE AfxGetResourceHandle() {
  return framework::TheAppState().resources;
}

const char* AfxGetAppName() {
  const CWinApp* app = AfxGetApp();
  return app != nullptr ? app->GetAppName() : "";
}

BOOL AfxWinInit(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  framework::AppState& state = framework::TheAppState();
  state.windows.Clear();
  state.instance = instance;
  state.resources = instance;
  // Dialog templates may hold common controls (the progress bar).
  InitCommonControls();
  if (state.app != nullptr) state.app->BeginRun(instance);
  return TRUE;
}

void AfxWinTerm() {
  framework::TheAppState().windows.Clear();
}
