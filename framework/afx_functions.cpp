#include "framework/afx_functions.h"

#include "framework/app_state.h"
#include "framework/system_library.h"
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

namespace {

using InitCommonControlsFn = void(WINAPI*)();

// The common controls (the probe dialog's progress bar) are registered when
// their library is loaded; calling InitCommonControls as well is what a
// program that imports it would do. Returns false when the library or the
// function is missing.
bool LoadCommonControls(framework::AppState& state) {
  state.commonControls = LoadSystemLibrary("comctl32.dll");
  if (state.commonControls == nullptr) return false;
  const auto initCommonControls = reinterpret_cast<InitCommonControlsFn>(
      reinterpret_cast<void (*)()>(GetProcAddress(state.commonControls, "InitCommonControls")));
  if (initCommonControls == nullptr) return false;
  initCommonControls();
  return true;
}

void FreeCommonControls(framework::AppState& state) {
  if (state.commonControls != nullptr) FreeLibrary(state.commonControls);
  state.commonControls = nullptr;
}

}  // namespace

BOOL AfxWinInit(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  framework::AppState& state = framework::TheAppState();
  state.windows.Clear();
  state.instance = instance;
  state.resources = instance;
  if (!LoadCommonControls(state)) {
    FreeCommonControls(state);
    return FALSE;
  }
  if (state.app != nullptr) state.app->BeginRun(instance);
  return TRUE;
}

void AfxWinTerm() {
  framework::AppState& state = framework::TheAppState();
  state.windows.Clear();
  FreeCommonControls(state);
}
