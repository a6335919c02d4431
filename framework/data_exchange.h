// Data exchange between a dialog's controls and its members: the object that
// UpdateData hands to DoDataExchange, and DDX_Control.
#ifndef FRAMEWORK_DATA_EXCHANGE_H
#define FRAMEWORK_DATA_EXCHANGE_H

#include <windows.h>

class CWnd;

class CDataExchange {
 public:
  CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

  BOOL m_bSaveAndValidate;  // TRUE: controls to members; FALSE: members to controls
  CWnd* m_pDlgWnd;          // the dialog whose controls are exchanged
};

// Binds `control` to the dialog's control `nIDC` the first time (the control
// is subclassed: `control` stands for it until its window is destroyed);
// later exchanges leave the binding alone. Without such a control `control`
// stays unbound.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& control);

#endif  // FRAMEWORK_DATA_EXCHANGE_H
