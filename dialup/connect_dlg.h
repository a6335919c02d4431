// CConnectDlg: "Select Internet Service Connection" (template 166). The user
// picks a Dial-Up Networking phonebook entry (a service), sees the user name
// and password stored for it, may edit the entry or run the provider's
// account set-up from the CD, and dials with Connect. The status line follows
// the dial's progress. DoModal returns IDOK once a connection is up (or a
// live one was adopted) and IDCANCEL when the user gave up while no dial ran.
//
// The rules live in the window-less parts of this folder (the preferred
// entry, the local network's entry, the credentials, the dialling steps);
// this class delivers the window's events to them and shows their results.
#ifndef DIALUP_CONNECT_DLG_H
#define DIALUP_CONNECT_DLG_H

#include <windows.h>

#include <ras.h>

#include "dialup/dial_steps.h"
#include "dialup/entry_enumeration.h"
#include "dialup/ras_api.h"
#include "framework/framework.h"

class CConnectDlg : public CDialog {
 public:
  explicit CConnectDlg(CWnd* pParent = nullptr);
  ~CConnectDlg() override;

  // Enumerates the phonebook's entries and, once the dialog has a window,
  // lists them in the service list in phonebook order. Returns their number;
  // 0 when there are none or they cannot be enumerated (the list then keeps
  // what it showed).
  UINT EnumEntries();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  // The RAS notification goes to OnRasDialEvent, the dialog's own message
  // that tells a failure to TellFailure; every other message to the base
  // window procedure.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL OnInitDialog() override;
  // Connect: reads the three fields and dials. Never ends the dialog itself.
  // Ignored while Connect is disabled (a dial, a hang-up or the account
  // set-up is under way): a click on it that another program sends still
  // arrives then.
  void OnOK() override;
  // Cancel, Escape and the close box: stops a dial and stays open, or ends
  // the dialog with IDCANCEL when no dial ran. Ignored while Cancel is
  // disabled (a hang-up is under way).
  void OnCancel() override;

  void OnPaint();
  // Opens the system's editor for the selected entry.
  void OnSettings();
  void OnSelChangeService();
  // Runs the provider's account set-up and lists the phonebook afresh.
  void OnPsiNetInfo();

  // 0 disables the service list, the credential boxes, Settings, PSINet
  // Info and Connect (Cancel stays usable, and takes the focus); 1 enables
  // all seven (the password box takes the focus when nothing has it).
  void EnableControls(int enable);
  // Shows the credentials stored for entry `name`; the local network's entry
  // gets none and its credential boxes and Settings are disabled. 0 when RAS
  // has no stored credentials for it.
  int LoadEntryCredentials(const char* name);
  // Selects PSINet's entry when listed (PSINet Info is then disabled), else
  // the first, and shows its credentials.
  void SelectPreferredEntry();
  // Dials m_strEntry with the dialog's credentials; 1 when a dial started or
  // a connection was adopted (the dialog is then dialling). The dialog's
  // copy of the password is wiped once RAS has it.
  int StartDial();
  // Disables Cancel, leaves the dialling state and hangs up (waiting up to
  // 3000 ms, dispatching messages).
  void StopDial();
  // One RAS notification with connection state `state`. Whether it ends the
  // dial is for RAS to say of the dialog's own connection, not for whoever
  // sent the message.
  LRESULT OnRasDialEvent(UINT state);

  DECLARE_MESSAGE_MAP()

 private:
  // Carries out the dialling steps in their order. The failure message and
  // the steps after it wait for the message the dialog posts itself for
  // them, so that no box is shown inside the handling of a sent message.
  void CarryOut(const DialSteps& steps);
  // The failure message box, then the steps that follow it; nothing when no
  // failure waits to be told.
  void TellFailure();
  // The steps after the failure message: the controls, the end with IDCANCEL.
  void CarryOutAfterMessage(const DialSteps& steps);
  // Ends the dialog with `result`. First the controls are disabled, the
  // password box is written over and emptied, and every connection the
  // dialog dialled is hung up but the one it ends connected on (IDOK), so
  // that no modem it set dialling is left so.
  void EndWith(int result);
  // The status line shows `text` and is painted at once.
  void ShowStatus(const char* text);
  DialTexts LoadDialTexts() const;

  CButton m_btnPsiNetInfo;
  CStatic m_stStatus;
  CButton m_btnCancel;
  CButton m_btnConnect;
  CEdit m_edUserName;
  CButton m_btnSettings;
  CComboBox m_cbService;
  CEdit m_edPassword;
  CString m_strLanEntry;    // the local network's entry name, which needs no credentials
  CRasApi m_ras;
  UINT m_uRasDialEvent;     // the number of RAS's notification message
  int m_bFailureToTell = 0;        // 1 from posting kTellFailureMessage until it shows the box
  DialSteps m_stepsAfterFailure{};  // what follows that failure message
  int m_bDialing = 0;       // 1 from a started dial until the next hang-up
  CString m_strEntry;       // the selected entry, as last read from the service list
  CString m_strUserName;
  CString m_strPassword;
  RASENTRYNAMEA m_entries[kMostPhonebookEntries];  // the last enumeration's result, in the service list's order
  UINT m_nEntries = 0;                              // how many of them it listed
};

#endif  // DIALUP_CONNECT_DLG_H
