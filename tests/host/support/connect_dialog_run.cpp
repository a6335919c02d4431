#include "support/connect_dialog_run.h"

#include "common/process_values.h"
#include "common/text.h"

namespace testpc {

INT_PTR RunConnectDialog(LauncherPc& home, const std::function<void(CConnectDlg&)>& beforeShow) {
  INT_PTR result = 0;
  RunInLauncherProcess(home.pc, home.launcherPath, [&] {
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
