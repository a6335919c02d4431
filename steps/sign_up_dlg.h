// The offer of an Internet service account (template 130): the user signs up
// with the provider the CD brings (IDOK) or gives up the installation
// (IDCANCEL, also Escape and the close box).
#ifndef STEPS_SIGN_UP_DLG_H
#define STEPS_SIGN_UP_DLG_H

#include "framework/framework.h"

class CSignUpDlg : public CDialog {
 public:
  explicit CSignUpDlg(CWnd* pParent = nullptr);
  ~CSignUpDlg() override = default;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

  DECLARE_MESSAGE_MAP()
};

// Shows the offer; false when the user gave up the installation.
bool UserSignsUp();

#endif  // STEPS_SIGN_UP_DLG_H
