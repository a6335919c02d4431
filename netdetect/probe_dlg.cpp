#include "netdetect/probe_dlg.h"

#include "common/message_pump.h"
#include "res/resource.h"

BEGIN_MESSAGE_MAP(CProbeDlg, CDialog)
END_MESSAGE_MAP()

CProbeDlg::Operation::Operation(CProbeDlg& dialog) : m_dialog(dialog) {
  ++m_dialog.m_nOperations;
}

CProbeDlg::Operation::~Operation() {
  if (--m_dialog.m_nOperations == 0 && m_dialog.m_bDeletePending) delete &m_dialog;
}

bool CProbeDlg::Operation::DialogKept() const {
  return !m_dialog.m_bDeletePending;
}

CProbeDlg::CProbeDlg(UINT nTitleId) : m_nTitleId(nTitleId != 0 ? nTitleId : IDS_PROBE_TITLE) {
  m_hIcon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
}

CProbeDlg::~CProbeDlg() {
  if (m_hIcon != nullptr) DestroyIcon(m_hIcon);
  if (GetSafeHwnd() != nullptr) CProbeDlg::DestroyWindow();
}

void CProbeDlg::Delete(CProbeDlg* dialog) {
  if (dialog->m_nOperations == 0) {
    delete dialog;
    return;
  }
  dialog->m_bDeletePending = true;
  dialog->CProbeDlg::DestroyWindow();
}

BOOL CProbeDlg::Create(CWnd* pOwner) {
  if (!AfxEnsureCommonControls()) return FALSE;
  m_pParentWnd = CWnd::GetSafeOwner(pOwner);
  if (m_pParentWnd != nullptr && m_pParentWnd->IsWindowEnabled()) {
    m_pParentWnd->EnableWindow(FALSE);
    m_bParentDisabled = TRUE;
  }
  if (!CDialog::Create(IDD_PROBE, pOwner)) {
    ReEnableParent();
    return FALSE;
  }
  return TRUE;
}

void CProbeDlg::ReEnableParent() {
  if (m_bParentDisabled && m_pParentWnd != nullptr) m_pParentWnd->EnableWindow(TRUE);
  m_bParentDisabled = FALSE;
}

BOOL CProbeDlg::DestroyWindow() {
  ReEnableParent();
  return CWnd::DestroyWindow();
}

void CProbeDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PROBE_PROGRESS, m_progress);
}

BOOL CProbeDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_progress.SetRange(static_cast<short>(m_nLower), static_cast<short>(m_nUpper));
  m_progress.SetStep(m_nStep);
  m_progress.SetPos(m_nLower);
  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);
  CString title;
  title.LoadString(m_nTitleId);
  SetWindowText(title);
  return TRUE;
}

void CProbeDlg::OnOK() {}

void CProbeDlg::OnCancel() {
  m_bCancelled = TRUE;
}

void CProbeDlg::PumpMessages() {
  MessagePump pump(this);
  pump.DispatchWaitingMessages();
}

int CProbeDlg::SetPos(int nPos) {
  Operation operation(*this);
  PumpMessages();
  return operation.DialogKept() ? m_progress.SetPos(nPos) : 0;
}

int CProbeDlg::StepIt() {
  Operation operation(*this);
  PumpMessages();
  return operation.DialogKept() ? m_progress.StepIt() : 0;
}

BOOL CProbeDlg::TakeCancel() {
  Operation operation(*this);
  PumpMessages();
  const BOOL cancelled = m_bCancelled;
  m_bCancelled = FALSE;
  return cancelled;
}
