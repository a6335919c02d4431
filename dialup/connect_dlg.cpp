#include "dialup/connect_dlg.h"

#include <string.h>

#include "common/cd_programs.h"
#include "common/message_table.h"
#include "dialup/entry_credentials.h"
#include "dialup/preferred_entry.h"
#include "dialup/ras_dial_event.h"
#include "res/resource.h"

namespace {

// What RASDIALPARAMSA holds of a user name and a password: the boxes take no
// more, so nothing the user typed is cut when it is dialled.
constexpr UINT kMostCredentialCharacters = 256;
// Posted to the dialog to show the failure message once the notification
// that reported the failure has returned.
constexpr UINT kTellFailureMessage = WM_APP + 1;

}  // namespace

CConnectDlg::CConnectDlg(CWnd* pParent)
    : CDialog(IDD_CONNECT, pParent), m_uRasDialEvent(RasDialEventMessage()), m_entries() {
  m_strLanEntry.LoadString(IDS_LAN_ENTRY);
}

CConnectDlg::~CConnectDlg() = default;

void CConnectDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PSINET_INFO, m_btnPsiNetInfo);
  DDX_Control(pDX, IDC_CONNECT_STATUS, m_stStatus);
  DDX_Control(pDX, IDCANCEL, m_btnCancel);
  DDX_Control(pDX, IDOK, m_btnConnect);
  DDX_Control(pDX, IDC_USER_NAME, m_edUserName);
  DDX_Control(pDX, IDC_SETTINGS, m_btnSettings);
  DDX_Control(pDX, IDC_SERVICE, m_cbService);
  DDX_Control(pDX, IDC_PASSWORD, m_edPassword);
}

BEGIN_MESSAGE_MAP(CConnectDlg, CDialog)
  ON_WM_PAINT()
  ON_BN_CLICKED(IDC_SETTINGS, OnSettings)
  ON_CBN_SELCHANGE(IDC_SERVICE, OnSelChangeService)
  ON_BN_CLICKED(IDC_PSINET_INFO, OnPsiNetInfo)
END_MESSAGE_MAP()

LRESULT CConnectDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == m_uRasDialEvent) return OnRasDialEvent(static_cast<UINT>(wParam));
  if (message == kTellFailureMessage) {
    TellFailure();
    return 0;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}

BOOL CConnectDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CenterWindow();
  SetIcon(LoadIconA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(IDR_MAINFRAME)), FALSE);
  m_edUserName.SetLimitText(kMostCredentialCharacters);
  m_edPassword.SetLimitText(kMostCredentialCharacters);
  EnumEntries();
  SelectPreferredEntry();
  m_edPassword.SetFocus();
  return FALSE;
}

UINT CConnectDlg::EnumEntries() {
  UINT count = 0;
  if (!EnumPhonebookEntries(m_ras, m_entries, count)) return 0;
  m_nEntries = count;
  if (m_cbService.GetSafeHwnd() != nullptr) {
    m_cbService.ResetContent();
    for (UINT i = 0; i < count; ++i) m_cbService.AddString(m_entries[i].szEntryName);
  }
  return count;
}

void CConnectDlg::SelectPreferredEntry() {
  const PreferredEntry preferred = ChoosePreferredEntry(m_entries, m_nEntries);
  if (preferred.bPsiNetFound) m_btnPsiNetInfo.EnableWindow(FALSE);
  m_cbService.SetCurSel(preferred.nIndex);
  m_cbService.GetWindowText(m_strEntry);
  if (!m_strEntry.IsEmpty()) LoadEntryCredentials(m_strEntry);
}

int CConnectDlg::LoadEntryCredentials(const char* name) {
  m_strUserName.Empty();
  m_strPassword.Empty();
  m_edUserName.SetWindowText("");
  m_edPassword.SetWindowText("");
  const EntryCredentials credentials = LookUpEntryCredentials(m_ras, name, m_strLanEntry);
  m_btnSettings.EnableWindow(credentials.bEnableFields);
  m_edUserName.EnableWindow(credentials.bEnableFields);
  m_edPassword.EnableWindow(credentials.bEnableFields);
  UpdateWindow();
  if (credentials.nResult == 0 || !credentials.bEnableFields) return credentials.nResult;
  m_strUserName = credentials.strUserName;
  m_edUserName.SetWindowText(credentials.strUserName);
  m_edPassword.SetWindowText(credentials.strPassword);
  return 1;
}

void CConnectDlg::EnableControls(int enable) {
  // The keyboard goes on reaching the dialog, so that Escape still cancels:
  // a focused control that is disabled leaves nothing with the focus.
  if (enable == 0) m_btnCancel.SetFocus();
  // The service list too: a pick while busy would load another entry's
  // credentials, enable Settings and the credential boxes, and put that
  // entry's name on the status line of the dial under way.
  m_cbService.EnableWindow(enable);
  m_edUserName.EnableWindow(enable);
  m_edPassword.EnableWindow(enable);
  m_btnSettings.EnableWindow(enable);
  m_btnPsiNetInfo.EnableWindow(enable);
  m_btnConnect.EnableWindow(enable);
  if (enable != 0) m_btnCancel.EnableWindow(enable);
  // Cancel loses the focus while a hang-up disables it: the password box
  // takes it back, as when the dialog opened.
  if (enable != 0 && ::GetFocus() == nullptr) m_edPassword.SetFocus();
  UpdateWindow();
}

void CConnectDlg::OnPaint() {
  CPaintDC dc(this);
}

void CConnectDlg::OnSelChangeService() {
  m_cbService.GetWindowText(m_strEntry);
  LoadEntryCredentials(m_strEntry);
}

void CConnectDlg::OnSettings() {
  if (m_ras.EditPhonebookEntry(GetSafeHwnd(), m_strEntry) == 0) return;
  CString text;
  text.LoadString(IDS_CANNOT_EDIT_ENTRY);
  MessageBox(text, MessageText(kMsgCaptionConnection), MB_OK | MB_ICONINFORMATION);
}

void CConnectDlg::OnPsiNetInfo() {
  EnableControls(0);
  RunCdProgram(CdProgram::kAccountSetUp, GetSafeHwnd());
  EnumEntries();
  SelectPreferredEntry();
  EnableControls(1);
}

void CConnectDlg::OnOK() {
  if (!m_btnConnect.IsWindowEnabled()) return;
  m_cbService.GetWindowText(m_strEntry);
  m_edUserName.GetWindowText(m_strUserName);
  m_edPassword.GetWindowText(m_strPassword);
  CarryOut(StepsBeforeDial());
  CarryOut(StepsAfterDialStart(StartDial()));
}

void CConnectDlg::OnCancel() {
  // Escape and the close box still arrive while Cancel is disabled, that is
  // while a hang-up waits: the stop under way is not entered again.
  if (!m_btnCancel.IsWindowEnabled()) return;
  CarryOut(StepsForCancel(m_bDialing, LoadDialTexts()));
}

int CConnectDlg::StartDial() {
  const int started = m_ras.Dial(m_strEntry, m_strUserName, m_strPassword, *this);
  m_strPassword.Empty();
  if (started != 0) m_bDialing = 1;
  return started;
}

void CConnectDlg::StopDial() {
  m_btnCancel.EnableWindow(FALSE);
  m_bDialing = 0;
  m_ras.HangUp();
}

LRESULT CConnectDlg::OnRasDialEvent(UINT state) {
  const HeldConnection held = EndsDial(state) ? m_ras.CheckConnection() : HeldConnection::kUndecided;
  const DialSteps steps = StepsForDialEvent(state, m_bDialing, held, m_strEntry, LoadDialTexts());
  CarryOut(steps);
  return steps.lResult;
}

void CConnectDlg::CarryOut(const DialSteps& steps) {
  if (steps.bStopDial) StopDial();
  if (steps.bShowText) ShowStatus(steps.strText);
  if (steps.bEndWithOk) {
    // The dial is over: a second report of it is no news.
    m_bDialing = 0;
    // The user reads that the connection is up; nothing is dispatched meanwhile.
    Sleep(kConnectedPauseMs);
    EndWith(IDOK);
    m_stStatus.SetWindowText(steps.strText);
  }
  if (steps.bShowFailureMessage) {
    // RAS sends its notification, so it may be handled inside a message
    // box's wait for a message; a box shown from here would leave that wait
    // waiting when its own box is answered first, the dialog disabled. From
    // the dialog's own posted message the box is shown between messages.
    m_stepsAfterFailure = steps;
    m_bFailureToTell = 1;
    PostMessage(kTellFailureMessage);
    return;
  }
  CarryOutAfterMessage(steps);
}

void CConnectDlg::TellFailure() {
  if (m_bFailureToTell == 0) return;
  m_bFailureToTell = 0;
  MessageBox(LoadDialTexts().strFailureMessage, MessageText(kMsgCaptionConnection), kConnectFailureMessageType);
  CarryOutAfterMessage(m_stepsAfterFailure);
}

void CConnectDlg::CarryOutAfterMessage(const DialSteps& steps) {
  if (steps.nEnableControls == 0 || steps.nEnableControls == 1) EnableControls(steps.nEnableControls);
  if (steps.bEndWithCancel) EndWith(IDCANCEL);
}

void CConnectDlg::EndWith(int result) {
  // Nothing the hang-ups' waits hand on may start another dial or stop.
  EnableControls(0);
  m_btnCancel.EnableWindow(FALSE);
  m_edPassword.WipeText();
  m_ras.HangUpDialled(result == IDOK ? TRUE : FALSE);
  EndDialog(result);
}

void CConnectDlg::ShowStatus(const char* text) {
  m_stStatus.SetWindowText(text);
  m_stStatus.UpdateWindow();
}

DialTexts CConnectDlg::LoadDialTexts() const {
  DialTexts texts;
  texts.strCancelled.LoadString(IDS_CONNECTION_CANCELLED);
  texts.strFailed.LoadString(IDS_CONNECTION_FAILED);
  texts.strFailureMessage.LoadString(IDS_CONNECTION_PROBLEM);
  texts.strConnected.LoadString(IDS_CONNECTED_TO);
  return texts;
}
