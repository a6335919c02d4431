// Starting and stopping the probe more than once within one main dialog: a
// start while a lookup is outstanding, a stop of a stopped probe, a second
// probe that fails, and a dialog that closes while its probe runs.
#include <gtest/gtest.h>

#include <functional>

#include "sequence/install_dlg.h"
#include "support/online_pc.h"

namespace {

using testpc::OnlinePc;

constexpr int kMainTemplate = 102;

// A main dialog whose opening runs `steps` on the probe instead of the
// launcher's own opening, then ends the dialog with IDOK unless the steps
// ended it first.
class ProbeSteps : public CInstallDlg {
 public:
  explicit ProbeSteps(std::function<void(ProbeSteps&)> steps) : m_steps(std::move(steps)) {}

  using CInstallDlg::CheckProbeResult;
  using CInstallDlg::RunInstallSequence;
  using CInstallDlg::StartProbe;
  using CInstallDlg::StopProbe;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    m_steps(*this);
    EndSequence(IDOK);
    return FALSE;
  }

 private:
  std::function<void(ProbeSteps&)> m_steps;
};

void RunSteps(OnlinePc& home, const std::function<void(ProbeSteps&)>& steps) {
  testpc::RunInLauncherProcess(home.pc, home.launcherPath, [&] {
    ProbeSteps dialog(steps);
    dialog.DoModal();
  });
}

TEST(ProbeStarts, AStartWhileALookupIsOutstandingChangesNothing) {
  OnlinePc home;
  home.pc.winsock().NeverAnswer();
  RunSteps(home, [](ProbeSteps& dialog) {
    EXPECT_EQ(dialog.StartProbe(), 1);
    EXPECT_EQ(dialog.StartProbe(), 1);
    dialog.StopProbe();
    dialog.StopProbe();
  });

  EXPECT_EQ(home.pc.winsock().Startups().size(), 1u);
  EXPECT_EQ(home.pc.winsock().Lookups().size(), 1u);
  EXPECT_EQ(home.pc.winsock().Cancels().size(), 1u);
  // The second stop finds nothing to cancel, no Winsock to clean up.
  EXPECT_EQ(home.pc.winsock().Cleanups().size(), 1u);
  EXPECT_EQ(home.pc.libraries().ReferenceCount("wsock32.dll"), 0);
}

TEST(ProbeStarts, OnlyARepeatedFailureIsTold) {
  OnlinePc home;
  home.pc.winsock().AnswerLookups(100, win95::kWsaHostNotFound);
  int first = -1;
  int second = -1;
  RunSteps(home, [&](ProbeSteps& dialog) {
    dialog.StartProbe();
    dialog.StopProbe();
    first = dialog.CheckProbeResult();
    EXPECT_TRUE(home.pc.screen().messageBoxes().empty());
    dialog.StartProbe();
    dialog.StopProbe();
    home.pc.user().Answer("PlaxiNow", IDOK);
    second = dialog.RunInstallSequence();
  });

  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 0);
  // The repeated failure ends the main dialog with IDCANCEL.
  EXPECT_EQ(home.Dialogs(kMainTemplate).at(0).result, IDCANCEL);
  const auto told = home.MessageBoxes("PlaxiNow");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].text, "Your Internet connection is not working properly.\nClick 'OK' to try again");
  EXPECT_EQ(told[0].style, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
  EXPECT_TRUE(home.StartsOf("pxnetsue.exe").empty());
}

// A probe started again that cannot start (Winsock gone meanwhile) is a
// repeated failure too: the sequence after it tells the user and ends.
TEST(ProbeStarts, AStartThatFailsCountsAsARepeat) {
  OnlinePc home;
  home.pc.winsock().AnswerLookups(100, win95::kWsaHostNotFound);
  int restarted = -1;
  RunSteps(home, [&](ProbeSteps& dialog) {
    dialog.StartProbe();
    dialog.StopProbe();
    home.pc.winsock().Remove();
    restarted = dialog.StartProbe();
    home.pc.user().Answer("PlaxiNow", IDOK);
    dialog.RunInstallSequence();
  });

  EXPECT_EQ(restarted, 0);
  EXPECT_EQ(home.MessageBoxes("PlaxiNow").size(), 1u);
  EXPECT_TRUE(home.StartsOf("pxnetsue.exe").empty());
}

// Closing the main dialog while its probe runs cancels the lookup and
// releases Winsock.
TEST(ProbeStarts, ClosingTheDialogStopsItsProbe) {
  OnlinePc home;
  home.pc.winsock().NeverAnswer();
  RunSteps(home, [](ProbeSteps& dialog) { EXPECT_EQ(dialog.StartProbe(), 1); });

  ASSERT_EQ(home.pc.winsock().Lookups().size(), 1u);
  ASSERT_EQ(home.pc.winsock().Cancels().size(), 1u);
  EXPECT_EQ(home.pc.winsock().Cancels()[0].handle, home.pc.winsock().Lookups()[0].handle);
  EXPECT_EQ(home.pc.winsock().Cleanups().size(), 1u);
  EXPECT_EQ(home.pc.libraries().ReferenceCount("wsock32.dll"), 0);
  EXPECT_EQ(home.Dialogs(kMainTemplate).at(0).result, IDOK);
}

}  // namespace
