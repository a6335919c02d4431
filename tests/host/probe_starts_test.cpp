// Starting and stopping the probe more than once: a start while a lookup is
// outstanding, a stop of a stopped probe, a second probe that fails and what
// the sequence makes of a repeated failure, and a probe whose window closes
// while it runs.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "netdetect/connectivity_probe.h"
#include "res/resource.h"
#include "sequence/install_sequence.h"
#include "support/online_pc.h"

namespace {

using testpc::OnlinePc;

// A window with a probe: its opening runs `steps` on the probe and the
// window, then ends it.
class ProbeWindow : public CDialog {
 public:
  using Steps = std::function<void(ConnectivityProbe&, CWnd&)>;
  explicit ProbeWindow(Steps steps) : CDialog(IDD_INSTALL), m_steps(std::move(steps)) {}

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    m_steps(m_probe, *this);
    EndDialog(IDOK);
    return FALSE;
  }

 private:
  Steps m_steps;
  ConnectivityProbe m_probe{*this};
};

void RunSteps(OnlinePc& home, const ProbeWindow::Steps& steps) {
  testpc::RunInLauncherProcess(home.pc, home.launcherPath, [&] {
    ProbeWindow window(steps);
    window.DoModal();
  });
}

// The main dialog as the sequence sees it: boxes owned by the window, and the
// results the sequence ended it with.
class RecordingHost : public SequenceHost {
 public:
  explicit RecordingHost(CWnd& window) : m_window(window) {}
  HWND Owner() const override { return m_window.GetSafeHwnd(); }
  int ShowMessage(const char* text, const char* caption, UINT type) override {
    return m_window.MessageBox(text, caption, type);
  }
  void EndSequence(int result) override { ends.push_back(result); }
  void ShowDriversInstalling(bool) override {}

  std::vector<int> ends;

 private:
  CWnd& m_window;
};

TEST(ProbeStarts, AStartWhileALookupIsOutstandingChangesNothing) {
  OnlinePc home;
  home.pc.winsock().NeverAnswer();
  RunSteps(home, [&home](ConnectivityProbe& probe, CWnd&) {
    EXPECT_EQ(probe.Start(), kProbeRunning);
    EXPECT_EQ(probe.Start(), kProbeRunning);
    EXPECT_EQ(probe.Starts(), 1);
    probe.Stop();
    probe.Stop();
    EXPECT_FALSE(probe.IsRunning());
    // Winsock's lookup thread may still be inside the library after its
    // answer: the library stays loaded, and started, until the probe goes.
    EXPECT_EQ(home.pc.libraries().ReferenceCount("wsock32.dll"), 1);
    EXPECT_TRUE(home.pc.winsock().Cleanups().empty());
  });

  EXPECT_EQ(home.pc.winsock().Startups().size(), 1u);
  EXPECT_EQ(home.pc.winsock().Lookups().size(), 1u);
  EXPECT_EQ(home.pc.winsock().Cancels().size(), 1u);
  // The second stop finds nothing to cancel; Winsock is cleaned up once, as
  // the probe goes.
  EXPECT_EQ(home.pc.winsock().Cleanups().size(), 1u);
  EXPECT_EQ(home.pc.libraries().ReferenceCount("wsock32.dll"), 0);
}

// Two failed probes: only the second failure is told, and the sequence then
// ends the dialog without running anything. A second start that cannot
// start at all (Winsock refuses its lookup) is a repeat too.
TEST(ProbeStarts, OnlyARepeatedFailureIsTold) {
  for (bool secondStarts : {true, false}) {
    SCOPED_TRACE(secondStarts ? "the second probe fails" : "the second probe cannot start: Winsock refuses its lookup");
    OnlinePc home;
    home.pc.winsock().AnswerLookups(100, win95::kWsaHostNotFound);
    ProbeResult first = kProbeConnected;
    SequenceResult second = kSequenceFinished;
    std::vector<int> ends;
    RunSteps(home, [&](ConnectivityProbe& probe, CWnd& window) {
      RecordingHost host(window);
      InstallSequence sequence(host);
      probe.Start();
      probe.Stop();
      first = sequence.CheckProbeResult({false, probe.Starts()});
      EXPECT_TRUE(home.pc.screen().messageBoxes().empty());
      if (!secondStarts) home.pc.winsock().FailLookupCall();
      EXPECT_EQ(probe.Start(), secondStarts ? kProbeRunning : kProbeNotStarted);
      probe.Stop();
      EXPECT_EQ(probe.Starts(), 2);
      home.pc.user().Answer(testpc::kLauncherCaption, IDOK);
      second = sequence.Run({false, probe.Starts()}, InstallStage::kFresh);
      ends = host.ends;
    });

    EXPECT_EQ(first, kProbeFailed);
    EXPECT_EQ(second, kSequenceStopped);
    EXPECT_EQ(ends, std::vector<int>{IDCANCEL});
    const auto told = home.MessageBoxes(testpc::kLauncherCaption);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].text, testpc::kConnectionNotWorkingText);
    EXPECT_EQ(told[0].style, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_TRUE(home.StartsOf("pxnetsue.exe").empty());
  }
}

// Where cancels stop nothing, a stopped probe's lookup still writes its host
// entry into the probe's buffer. A second probe starts from a cleared buffer,
// so a forged success with the new lookup's handle finds no entry there.
TEST(ProbeStarts, ASecondProbeTakesNothingFromTheFirstLookupsEntry) {
  OnlinePc home;
  home.pc.winsock().AnswerCancelledLookups();
  home.pc.winsock().AnswerLookups(100, 0);
  RunSteps(home, [&](ConnectivityProbe& probe, CWnd&) {
    ASSERT_EQ(probe.Start(), kProbeRunning);
    probe.Stop();
    Sleep(200);
    ASSERT_EQ(home.pc.winsock().Lookups().size(), 1u);
    home.pc.winsock().NeverAnswer();
    ASSERT_EQ(probe.Start(), kProbeRunning);
    const HANDLE second = home.pc.winsock().Lookups().back().handle;
    EXPECT_EQ(probe.TakeAnswer(reinterpret_cast<WPARAM>(second), MAKELPARAM(256, 0)), ProbeAnswer::kNotTheProbes);
    probe.Stop();
  });
}

// A probe whose window goes while its lookup is outstanding cancels the
// lookup and releases Winsock.
TEST(ProbeStarts, AProbeEndsWithItsWindow) {
  OnlinePc home;
  home.pc.winsock().NeverAnswer();
  RunSteps(home, [](ConnectivityProbe& probe, CWnd&) { EXPECT_EQ(probe.Start(), kProbeRunning); });

  ASSERT_EQ(home.pc.winsock().Lookups().size(), 1u);
  ASSERT_EQ(home.pc.winsock().Cancels().size(), 1u);
  EXPECT_EQ(home.pc.winsock().Cancels()[0].handle, home.pc.winsock().Lookups()[0].handle);
  EXPECT_EQ(home.pc.winsock().Cleanups().size(), 1u);
  EXPECT_EQ(home.pc.libraries().ReferenceCount("wsock32.dll"), 0);
}

}  // namespace
