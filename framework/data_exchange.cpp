#include "framework/data_exchange.h"

#include "framework/wnd.h"

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& control) {
  if (control.m_hWnd != nullptr) return;
  control.SubclassDlgItem(static_cast<UINT>(nIDC), pDX->m_pDlgWnd);
}
