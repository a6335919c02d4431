#include "framework/dialog.h"

#include "framework/afx_functions.h"
#include "framework/win_app.h"

namespace {

// Commands (as opposed to control notifications) have ids from 0x8000; the
// system commands start at 0xF000.
bool IsApplicationCommand(UINT id, UINT code) {
  return code == CN_COMMAND && id >= 0x8000 && id < 0xF000;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() {
  if (m_hWnd != nullptr && FromHandlePermanent(m_hWnd) == this) {
    // The window must not reach this object while it goes.
    ::DestroyWindow(UnsubclassWindow());
  }
}

INT_PTR CDialog::DoModal() {
  if (m_hWnd != nullptr) return -1;
  const CWnd* owner = GetSafeOwner(m_pParentWnd);
  const HWND ownerWindow = owner != nullptr ? owner->m_hWnd : nullptr;
  if (ownerWindow != nullptr && ::IsWindowEnabled(ownerWindow)) {
    ::EnableWindow(ownerWindow, FALSE);
    m_hModalOwner = ownerWindow;
  }
  m_bModal = true;
  m_bModalEnded = false;
  m_nModalResult = -1;
  const HWND window = ::CreateDialogParamA(AfxGetResourceHandle(), MAKEINTRESOURCEA(m_nIDTemplate), ownerWindow,
                                           &DialogProcedure, reinterpret_cast<LPARAM>(this));
  if (window != nullptr && !m_bModalEnded) RunModalLoop();
  m_bModal = false;
  EnableModalOwner();
  if (m_hWnd != nullptr) DestroyWindow();
  return m_nModalResult;
}

void CDialog::RunModalLoop() {
  bool showChecked = false;
  MSG message;
  while (!m_bModalEnded && m_hWnd != nullptr) {
    if (!showChecked && !::PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) {
      // A dialog that hides itself after this stays hidden.
      showChecked = true;
      if (!IsWindowVisible()) ShowWindow(SW_SHOWNORMAL);
      continue;
    }
    const BOOL taken = ::GetMessageA(&message, nullptr, 0, 0);
    if (taken == -1) continue;
    if (taken == 0) {
      m_nModalResult = DefaultButtonId();
      ::PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    if (WalkPreTranslateTree(&message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
}

void CDialog::EnableModalOwner() {
  if (m_hModalOwner == nullptr) return;
  const HWND owner = m_hModalOwner;
  m_hModalOwner = nullptr;
  if (::IsWindow(owner)) ::EnableWindow(owner, TRUE);
}

INT_PTR CDialog::DefaultButtonId() const {
  const LRESULT defaultId = SendMessage(DM_GETDEFID);
  return HIWORD(defaultId) == DC_HASDEFID ? LOWORD(defaultId) : IDOK;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  if (m_hWnd != nullptr) return FALSE;
  m_nIDTemplate = nIDTemplate;
  const HWND window =
      ::CreateDialogParamA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDTemplate),
                           pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr, &DialogProcedure,
                           reinterpret_cast<LPARAM>(this));
  return window != nullptr ? TRUE : FALSE;
}

void CDialog::EndDialog(int nResult) {
  if (m_bModal) {
    m_bModalEnded = true;
    m_nModalResult = nResult;
    // The owner is enabled before the dialog hides, so that it takes the
    // activation, as Windows' own EndDialog does for a modal dialog.
    EnableModalOwner();
  }
  ::EndDialog(m_hWnd, nResult);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST) return FALSE;
  if (m_hWnd == nullptr || (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd))) return FALSE;
  return IsDialogMessage(pMsg);
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() {
  EndDialog(IDCANCEL);
}

BOOL CDialog::OnCmdMsg(UINT id, UINT code) {
  if (CWnd::OnCmdMsg(id, code)) return TRUE;
  if (!IsApplicationCommand(id, code)) return FALSE;
  CWinApp* app = AfxGetApp();
  return app != nullptr ? app->OnCmdMsg(id, code) : FALSE;
}

INT_PTR CALLBACK CDialog::DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Once the object is attached, its window procedure has every message
  // first: what reaches the dialog procedure then is the default handling,
  // which belongs to the dialog manager.
  if (message != WM_INITDIALOG || FromHandlePermanent(window) != nullptr) return FALSE;
  CDialog* dialog = reinterpret_cast<CDialog*>(lParam);
  if (!dialog->SubclassWindow(window)) return FALSE;
  return dialog->RouteMessage(message, wParam, lParam);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
  return OnInitDialog();
}
