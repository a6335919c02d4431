// CWinThread (the message pump) and CWinApp (the one application object).
//
// The program's entry point (framework/entry.cpp) asks the application
// whether this start runs at all (AcceptStart), starts the run
// (AfxWinInit), calls the application's InitInstance and, when that returns
// TRUE, Run; when it returns FALSE the program ends at once with the result
// of ExitInstance.
#ifndef FRAMEWORK_WIN_APP_H
#define FRAMEWORK_WIN_APP_H

#include <windows.h>

#include "framework/cmd_target.h"
#include "framework/cstring.h"

class CWnd;

class CWinThread : public CCmdTarget {
 public:
  CWinThread() = default;

  // The main window: AfxGetMainWnd, the default owner of dialogs and of
  // AfxMessageBox. Null at the start of each run.
  CWnd* m_pMainWnd = nullptr;
  // The message the pump took last.
  MSG m_msgCur = {};

  // Sets the program up; TRUE runs the message loop, FALSE ends the program.
  virtual BOOL InitInstance();
  // Cleans up at the end; returns the program's exit code: the code of the
  // quit request that ended the loop, 0 when none did.
  virtual int ExitInstance();
  // The message loop: pumps until a quit request, then ExitInstance.
  virtual int Run();
  // Takes the next message of the thread, waiting for one (GetMessageA),
  // translates and dispatches it. Returns FALSE when the message was the
  // quit request (WM_QUIT), which is then taken from the queue.
  virtual BOOL PumpMessage();

  DECLARE_MESSAGE_MAP()
};

class CWinApp : public CWinThread {
 public:
  // Registers this object as the application (AfxGetApp). A program has
  // exactly one. Without a name, the application's name is its module's file
  // name without the extension.
  explicit CWinApp(const char* lpszAppName = nullptr);
  ~CWinApp() override;

  // The program's module in this run.
  HINSTANCE m_hInstance = nullptr;

  // Asked first, before the run starts: FALSE ends the program at once with
  // exit code 0. Nothing of the run is set up yet (no instance handle,
  // resources or main window), so only Win32 calls belong here, and one that
  // refuses leaves the application object as it found it. The default lets
  // every start run.
  virtual BOOL AcceptStart();

  // Icon resource `nIDResource` of the resource handle; null when missing.
  HICON LoadIcon(UINT nIDResource) const;
  // On Windows 95 the three-dimensional look of dialogs is the system's own:
  // nothing to switch on. Returns TRUE.
  BOOL Enable3dControlsStatic();
  // The Help command. There is no help file: it does nothing.
  void OnHelp();

  // The name message boxes show as their caption.
  const char* GetAppName() const { return m_appName; }

  DECLARE_MESSAGE_MAP()

 private:
  friend BOOL AfxWinInit(HINSTANCE, HINSTANCE, LPSTR, int);

  // Starts the application's part of a run: the instance handle, no main
  // window, no message taken yet, the name.
  void BeginRun(HINSTANCE instance);

  CString m_givenName;  // the constructor's name; empty when none
  CString m_appName;
};

#endif  // FRAMEWORK_WIN_APP_H
