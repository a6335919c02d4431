// The probe's progress dialog (template 103): "Looking for an Internet
// connection...", a bar that moves once a second, and Cancel. Modeless; it
// disables its owner while it is shown. Every operation that moves the bar,
// and the test for Cancel, first dispatches the thread's waiting messages, so
// any of the launcher's handlers can run inside them.
#ifndef NETDETECT_PROBE_DLG_H
#define NETDETECT_PROBE_DLG_H

#include <windows.h>

#include "framework/framework.h"

class CProbeDlg : public CDialog {
 public:
  // `nTitleId` selects the string shown as the title; 0 keeps 104.
  explicit CProbeDlg(UINT nTitleId = 0);
  ~CProbeDlg() override;

  // Loads the common controls for the run (the bar's class), disables the
  // owner (the first non-child window up from `pOwner`, or from the main
  // window when it is null) and shows the dialog. FALSE when the common
  // controls are missing (the owner is left alone) or the window could not be
  // created (the owner is then enabled again).
  BOOL Create(CWnd* pOwner);

  // Each returns the bar's previous position.
  int SetPos(int nPos);
  int StepIt();

  // TRUE once after each press of Cancel (the button, Escape or the close box).
  BOOL TakeCancel();

  // Dispatches the thread's waiting messages, this dialog's through the
  // dialog manager (MessagePump).
  void PumpMessages();
  void ReEnableParent();
  BOOL DestroyWindow() override;

  // Deletes `dialog` now, or, when one of its operations is dispatching
  // messages (the call comes from inside it), as soon as that operation has
  // returned. The window goes at once either way.
  static void Delete(CProbeDlg* dialog);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  DECLARE_MESSAGE_MAP()

 private:
  // Marks an operation that dispatches messages; the last one to end carries
  // out a deletion asked for meanwhile.
  class Operation {
   public:
    explicit Operation(CProbeDlg& dialog);
    ~Operation();
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;
    // False when the dialog's deletion was asked for while messages were
    // dispatched: the operation then leaves the bar alone.
    bool DialogKept() const;

   private:
    CProbeDlg& m_dialog;
  };

  CProgressCtrl m_progress;
  UINT m_nTitleId;
  int m_nLower = 0;
  int m_nUpper = 5;
  int m_nStep = 1;
  HICON m_hIcon = nullptr;
  BOOL m_bCancelled = FALSE;
  BOOL m_bParentDisabled = FALSE;
  int m_nOperations = 0;
  bool m_bDeletePending = false;
};

#endif  // NETDETECT_PROBE_DLG_H
