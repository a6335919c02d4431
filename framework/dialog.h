// CDialog: a dialog box built from a dialog template of the resource handle,
// modal (DoModal) or modeless (Create).
//
// Both are made by the dialog manager as modeless dialogs (CreateDialogParamA);
// DoModal then runs the framework's own modal loop, so that every dialog of
// the thread takes its own keys (Enter, Escape, Tab) while it runs: each
// message the loop takes is offered first to the window objects up from its
// window (CWnd::WalkPreTranslateTree), and a dialog gives its keyboard
// messages to IsDialogMessageA. EndDialog only marks the dialog for closing.
// The framework's dialog procedure attaches the object when WM_INITDIALOG
// arrives and subclasses the window (see framework/wnd.h); from then on every
// message goes through WindowProc, and WM_INITDIALOG itself reaches
// OnInitDialog through the message map.
#ifndef FRAMEWORK_DIALOG_H
#define FRAMEWORK_DIALOG_H

#include <windows.h>

#include "framework/wnd.h"

class CDialog : public CWnd {
 public:
  // A dialog whose template is given to Create later.
  CDialog() = default;
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  // A modeless dialog that still has its window is destroyed here.
  ~CDialog() override;

  // Runs the dialog modally, owned by GetSafeOwner of the parent (the main
  // window when there is no parent), as DialogBoxParamA runs one: the owner
  // is disabled before the dialog is made and enabled again when it ends; a
  // dialog still hidden when the loop first finds the queue empty is shown
  // then (once); a quit request (WM_QUIT) ends the loop and is posted again
  // for the loop outside. Returns the result of the last EndDialog; the
  // default button's id when a quit request ended the loop; -1 when the
  // dialog could not be created (or already has a window) or its window was
  // destroyed before EndDialog.
  INT_PTR DoModal();

  // Creates the dialog modeless from template `nIDTemplate`, owned by
  // `pParentWnd` (no owner when null). The template's WS_VISIBLE shows it.
  // Returns TRUE when the window exists; FALSE when it could not be created
  // or this object has a window already.
  BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

  // Marks a modal dialog for closing with `nResult`: the dialog hides and
  // its owner is enabled again at once, the code after the call runs on, the
  // dialog closes when control is back in its modal loop, and the last result
  // set is the one DoModal returns.
  void EndDialog(int nResult);

  // WM_INITDIALOG: UpdateData(FALSE); returns TRUE (the dialog manager sets
  // the focus). Return FALSE after setting the focus yourself.
  virtual BOOL OnInitDialog();
  // The IDOK command (Enter, the default button): UpdateData(TRUE), then
  // EndDialog(IDOK).
  virtual void OnOK();
  // The IDCANCEL command (Escape, the close box, a Cancel button):
  // EndDialog(IDCANCEL).
  virtual void OnCancel();

  // Keyboard messages for this dialog or its controls go to the dialog
  // manager (IsDialogMessage): TRUE for those.
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // The dialog's own map first; a command it has no entry for (a command id
  // from 0x8000, such as ID_HELP) goes on to the application object.
  BOOL OnCmdMsg(UINT id, UINT code) override;

 protected:
  UINT m_nIDTemplate = 0;
  CWnd* m_pParentWnd = nullptr;

  DECLARE_MESSAGE_MAP()

 private:
  // Takes and dispatches the thread's messages until EndDialog, the window's
  // end or a quit request.
  void RunModalLoop();
  // Enables the owner that DoModal disabled, once.
  void EnableModalOwner();
  // The id of the default button (DM_GETDEFID), IDOK when there is none.
  INT_PTR DefaultButtonId() const;

  bool m_bModal = false;        // DoModal is running
  bool m_bModalEnded = false;   // EndDialog was called since DoModal began
  INT_PTR m_nModalResult = -1;
  HWND m_hModalOwner = nullptr;  // the owner DoModal disabled, until it is enabled again

  static INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
};

#endif  // FRAMEWORK_DIALOG_H
