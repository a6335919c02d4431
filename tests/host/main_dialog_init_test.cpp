// What the main dialog's start tells the dialog manager: TRUE while the
// dialog goes on (a probe runs), FALSE once the sequence has ended it.
#include <gtest/gtest.h>

#include <functional>

#include "common/process_values.h"
#include "common/text.h"
#include "sequence/install_dlg.h"
#include "support/online_pc.h"

namespace {

using testpc::OnlinePc;

class StartWatched : public CInstallDlg {
 public:
  BOOL m_bStarted = -1;

 protected:
  BOOL OnInitDialog() override {
    m_bStarted = CInstallDlg::OnInitDialog();
    return m_bStarted;
  }
};

TEST(MainDialogStart, ReturnsFalseOnceTheSequenceHasEndedTheDialog) {
  const struct {
    const char* name;
    int greeting;  // the answer to the stage greeting
    std::function<void(OnlinePc&)> setUp;
    BOOL started;
  } cases[] = {
      {"the probe runs", IDOK, [](OnlinePc& home) { home.pc.winsock().NeverAnswer(); }, TRUE},
      // The failed probe's network set-up ends the dialog (the user gives it up).
      {"no probe: the sequence ran and ended the dialog", IDOK, [](OnlinePc& home) { home.pc.winsock().Remove(); },
       FALSE},
      {"the greeting cancelled", IDCANCEL, [](OnlinePc&) {}, FALSE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OnlinePc home;
    c.setUp(home);
    home.pc.user().Answer(testpc::kGreetingCaption, c.greeting);
    if (c.greeting == IDOK) home.GiveUpNetworkSetUp();
    BOOL started = -1;
    testpc::RunInLauncherProcess(home.pc, home.launcherPath, [&] {
      CopyText(g_process.szCdRequestPhrase, kDefaultCdRequestPhrase);
      CopyText(g_process.szMediaRoot, "D:\\");
      CopyText(g_process.szMediaProbePath, "D:\\plaxium\\pxnetsue.exe");
      StartWatched dialog;
      dialog.DoModal();
      started = dialog.m_bStarted;
    });
    EXPECT_EQ(started, c.started);
  }
}

}  // namespace
