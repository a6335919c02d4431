#include "support/dial_up_pc.h"

#include "common/process_values.h"
#include "common/text.h"

namespace testpc {

DialUpPc::DialUpPc(const std::vector<win95::PhonebookEntry>& entries) {
  InsertCd('D');
  for (const win95::PhonebookEntry& entry : entries) pc.ras().AddEntry(entry);
}

INT_PTR DialUpPc::RunDialog(const std::function<void(CConnectDlg&)>& beforeShow) {
  INT_PTR result = 0;
  RunInLauncherProcess(pc, launcherPath, [&] {
    CopyText(g_process.szCdRequestPhrase, kDefaultCdRequestPhrase);
    CopyText(g_process.szMediaRoot, "D:\\");
    CopyText(g_process.szMediaProbePath, "D:\\plaxium\\pxnetsue.exe");
    CConnectDlg dialog;
    if (beforeShow) beforeShow(dialog);
    result = dialog.DoModal();
  });
  return result;
}

}  // namespace testpc
