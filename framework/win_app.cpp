#include "framework/win_app.h"

#include <string.h>

#include "framework/afx_functions.h"
#include "framework/app_state.h"

namespace {

// The file name of the program's module without its directory and extension.
CString ModuleBaseName() {
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, sizeof(path));
  path[length < sizeof(path) ? length : sizeof(path) - 1] = '\0';
  char* lastBackslash = strrchr(path, '\\');
  char* name = lastBackslash != nullptr ? lastBackslash + 1 : path;
  char* extension = strrchr(name, '.');
  if (extension != nullptr) *extension = '\0';
  return CString(name);
}

}  // namespace

// ---- CWinThread ----------------------------------------------------------------

BEGIN_MESSAGE_MAP(CWinThread, CCmdTarget)
END_MESSAGE_MAP()

BOOL CWinThread::InitInstance() {
  return TRUE;
}

int CWinThread::ExitInstance() {
  return m_msgCur.message == WM_QUIT ? static_cast<int>(m_msgCur.wParam) : 0;
}

int CWinThread::Run() {
  while (PumpMessage()) {
  }
  return ExitInstance();
}

BOOL CWinThread::PumpMessage() {
  // The message is dispatched from a copy: a handler may pump again, which
  // replaces m_msgCur.
  MSG message;
  const BOOL taken = ::GetMessageA(&message, nullptr, 0, 0);
  if (taken == -1) return TRUE;
  m_msgCur = message;
  if (taken == 0) return FALSE;
  ::TranslateMessage(&message);
  ::DispatchMessageA(&message);
  return TRUE;
}

// ---- CWinApp -------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
END_MESSAGE_MAP()

CWinApp::CWinApp(const char* lpszAppName) : m_givenName(lpszAppName), m_appName(lpszAppName) {
  framework::TheAppState().app = this;
}

CWinApp::~CWinApp() {
  framework::AppState& state = framework::TheAppState();
  if (state.app == this) state.app = nullptr;
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
  return ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDResource));
}

BOOL CWinApp::AcceptStart() {
  return TRUE;
}

BOOL CWinApp::Enable3dControlsStatic() {
  return TRUE;
}

void CWinApp::OnHelp() {}

void CWinApp::BeginRun(HINSTANCE instance) {
  m_hInstance = instance;
  m_pMainWnd = nullptr;
  m_msgCur = MSG{};
  m_appName = m_givenName.IsEmpty() ? ModuleBaseName() : m_givenName;
}
