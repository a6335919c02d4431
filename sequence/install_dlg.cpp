#include "sequence/install_dlg.h"

#include "res/resource.h"

BEGIN_MESSAGE_MAP(CInstallDlg, CDialog)
END_MESSAGE_MAP()

CInstallDlg::CInstallDlg(CWnd* pParent) : CDialog(IDD_INSTALL, pParent) {
  m_hIcon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
}

void CInstallDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
}

BOOL CInstallDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The install sequence that this dialog carries is not built yet: the
  // dialog closes as soon as it opens.
  EndDialog(IDOK);
  return FALSE;
}
