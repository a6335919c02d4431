#include "framework/afx_functions.h"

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

BOOL AfxEnsureCommonControls() {
  LibraryBinding<framework::CommonControlsFunctions>& commonControls = framework::TheAppState().commonControls;
  if (commonControls.IsLoaded()) return TRUE;
  // The classes are registered when the library is loaded; calling
  // InitCommonControls as well is what a program that imports it would do.
  if (!commonControls.Load()) {
    commonControls.Free();
    return FALSE;
  }
  commonControls.Bound().pfnInitCommonControls();
  return TRUE;
}

BOOL AfxWinInit(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  framework::AppState& state = framework::TheAppState();
  state.windows.Clear();
  // A run that ended without AfxWinTerm (Windows restarted under it) leaves
  // its handle behind; it is not this run's to free.
  state.commonControls.Forget();
  state.instance = instance;
  state.resources = instance;
  if (state.app != nullptr) state.app->BeginRun(instance);
  return TRUE;
}

void AfxWinTerm() {
  framework::AppState& state = framework::TheAppState();
  state.windows.Clear();
  state.commonControls.Free();
}
