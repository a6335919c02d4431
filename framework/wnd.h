// CWnd: a window object, standing for one window handle.
//
// How messages reach a window object: the framework subclasses the windows
// of its permanent objects (dialogs, and controls bound by DDX_Control). Its
// window procedure finds the object of the handle and calls the virtual
// WindowProc, which gives the message to OnWndMsg (the message map) and,
// when no entry takes it, to DefWindowProc: the window's original window
// procedure. For a dialog that is the dialog class's procedure, so the dialog
// manager still does all of its own work (Enter, Escape, the close box,
// focus, EndDialog) for every message the map leaves alone.
//
// When a subclassed window is destroyed, its object lets go of it after the
// last message (WM_NCDESTROY): m_hWnd is null again. A window object must
// outlive the messages its window is handling, and must not outlive the run
// (AfxWinTerm) while attached.
#ifndef FRAMEWORK_WND_H
#define FRAMEWORK_WND_H

#include <windows.h>

#include "framework/cmd_target.h"
#include "framework/cstring.h"

class CDataExchange;

class CWnd : public CCmdTarget {
 public:
  CWnd() = default;
  // Lets go of an attached window (a subclassed one gets its original window
  // procedure back); the window itself is not destroyed here.
  ~CWnd() override;

  HWND m_hWnd = nullptr;

  // The window handle; null while the object has no window.
  HWND GetSafeHwnd() const { return m_hWnd; }

  // ---- Window objects and handles ------------------------------------------
  // The permanent object of `window`, else a temporary one (see
  // framework/window_map.h for its lifetime); null for a null handle.
  static CWnd* FromHandle(HWND window);
  // The permanent object of `window`; null when it has none.
  static CWnd* FromHandlePermanent(HWND window);
  // Makes this the permanent object of `window` without subclassing it.
  // FALSE when this object has a window already or `window` is null or has a
  // permanent object.
  BOOL Attach(HWND window);
  // Lets go of the window and returns it (null when there was none).
  HWND Detach();
  // Attach, then route the window's messages through this object.
  BOOL SubclassWindow(HWND window);
  // SubclassWindow on the control `id` of `parent`.
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  // Gives the window its original window procedure back and detaches it.
  HWND UnsubclassWindow();

  // ---- Messages ------------------------------------------------------------
  // Every message of a subclassed window arrives here: OnWndMsg, else
  // DefWindowProc. Returns the message's result.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // The message map: WM_COMMAND by control id and notification code (through
  // OnCommand), other messages and registered messages by number. TRUE when
  // an entry handled the message; its result is then in *pResult.
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // The default handling: the window's original window procedure, or
  // DefWindowProcA for a window that is not subclassed.
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // DefWindowProc for the message this window is handling now.
  LRESULT Default();

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  // The dialog manager's keyboard handling for this dialog: TRUE when it took
  // `message`.
  BOOL IsDialogMessage(LPMSG message);

  // A message taken from the queue, before it is translated and dispatched:
  // TRUE when this object has handled it and it goes no further. Here FALSE.
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  // Offers `pMsg` to PreTranslateMessage of the permanent objects of its
  // window and of the windows up from there (GetParent: a popup's owner
  // counts), nearest first. TRUE when one of them took it.
  static BOOL WalkPreTranslateTree(MSG* pMsg);

  // ---- The window ----------------------------------------------------------
  BOOL ShowWindow(int showCommand);
  BOOL IsWindowVisible() const;
  // Returns non-zero when the window was disabled before.
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  void UpdateWindow();
  // Destroys the window; the object lets go of it. FALSE when there is no
  // window or Windows refused.
  virtual BOOL DestroyWindow();
  // Gives this window the focus; returns the window that had it (null when
  // none).
  CWnd* SetFocus();
  // Centres the window over `alternateOwner`, else over its owner when that
  // is visible, else over the screen's work area; it stays inside the work
  // area.
  void CenterWindow(CWnd* alternateOwner = nullptr);
  // Sets the large (bigIcon TRUE) or small icon; returns the one it had.
  HICON SetIcon(HICON icon, BOOL bigIcon);

  void SetWindowText(const char* text);
  // The whole text of the window.
  void GetWindowText(CString& text) const;
  // Up to maxCount - 1 characters and a terminator; returns the characters
  // copied.
  int GetWindowText(char* buffer, int maxCount) const;
  int GetWindowTextLength() const;

  // A message box owned by this window; without a caption, the
  // application's name.
  int MessageBox(const char* text, const char* caption = nullptr, UINT type = MB_OK);

  UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC timerProc = nullptr);
  BOOL KillTimer(UINT_PTR id);

  // The control `id` of this window as a window object (FromHandle); null
  // when there is none.
  CWnd* GetDlgItem(int id) const;
  // The window that owns a dialog or message box of `parent`: starting at
  // `parent` (the main window when null), the first window up the parent
  // chain that is not a child window. Null when there is none.
  static CWnd* GetSafeOwner(CWnd* parent = nullptr);
  // A top-level window by class and title (either may be null: any).
  static CWnd* FindWindow(const char* className, const char* windowName);

  // ---- Data exchange -------------------------------------------------------
  // Runs DoDataExchange: from the controls into the members (TRUE) or back.
  // Returns TRUE.
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  virtual void DoDataExchange(CDataExchange* pDX);

 protected:
  // Default handlers for the message-map entries of the same names: the
  // default handling of the message (Default).
  void OnTimer(UINT_PTR nIDEvent);
  void OnPaint();
  void OnClose();
  void OnDestroy();
  HCURSOR OnQueryDragIcon();

  // WM_COMMAND: the command entry of the map for the id and notification
  // code (menu commands and accelerators count as CN_COMMAND). TRUE when a
  // handler ran.
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);

  // Delivers one message to WindowProc as the current message (for Default);
  // after WM_NCDESTROY the object lets go of its window.
  LRESULT RouteMessage(UINT message, WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  struct CurrentMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };

  static LRESULT CALLBACK RoutingWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  WNDPROC m_pfnSuper = nullptr;  // the original window procedure of a subclassed window
  CurrentMessage m_current = {WM_NULL, 0, 0};
};

#endif  // FRAMEWORK_WND_H
