#include "steps/sign_up_dlg.h"

#include "res/resource.h"

CSignUpDlg::CSignUpDlg(CWnd* pParent) : CDialog(IDD_SIGNUP, pParent) {}

void CSignUpDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
}

BEGIN_MESSAGE_MAP(CSignUpDlg, CDialog)
END_MESSAGE_MAP()

bool UserSignsUp() {
  CSignUpDlg signUp;
  return signUp.DoModal() != IDCANCEL;
}
