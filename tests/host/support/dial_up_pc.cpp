#include "support/dial_up_pc.h"

#include "support/connect_dialog_run.h"

namespace testpc {

DialUpPc::DialUpPc(const std::vector<win95::PhonebookEntry>& entries) {
  InsertCd('D');
  for (const win95::PhonebookEntry& entry : entries) pc.ras().AddEntry(entry);
}

INT_PTR DialUpPc::RunDialog(const std::function<void(CConnectDlg&)>& beforeShow) {
  return RunConnectDialog(*this, beforeShow);
}

}  // namespace testpc
