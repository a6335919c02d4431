#include "netdetect/probe_dlg_holder.h"

CProbeDlg* ProbeDlgHolder::Show(CWnd* pOwner) {
  Release();
  CProbeDlg* const created = new CProbeDlg(0);
  m_pDialog = created;
  created->Create(pOwner);
  created->SetPos(1);
  return m_pDialog == created ? created : nullptr;
}

void ProbeDlgHolder::Release() {
  if (m_pDialog == nullptr) return;
  CProbeDlg* const dialog = m_pDialog;
  m_pDialog = nullptr;
  CProbeDlg::Delete(dialog);
}
