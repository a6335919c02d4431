// The probe's timer messages: every tick counts on its own, and a timer
// message that comes when no probe runs (any program can post one) does
// nothing.
#include <gtest/gtest.h>

#include "support/online_pc.h"

namespace {

using testpc::OnlinePc;

constexpr UINT_PTR kProbeTimer = 1;

// Posts the probe timer's message to the main dialog, as another program
// could.
void PostProbeTick() {
  PostMessageA(FindWindowA(nullptr, testpc::kGreetingCaption), WM_TIMER, kProbeTimer, 0);
}

// Two ticks back to back: the second is dispatched inside the first one's
// pump, and the one that is the sixth still ends the wait.
TEST(ProbeTicks, ATickInsideAnotherTicksPumpStillCountsTowardsTheTimeOut) {
  OnlinePc home;
  home.pc.winsock().NeverAnswer();
  home.pc.user().Answer(testpc::kGreetingCaption, IDOK);
  home.GiveUpNetworkSetUp();
  DWORD postedAt = 0;
  home.pc.clock().Schedule(5500, [&] {
    postedAt = home.pc.clock().Now();
    PostProbeTick();
    PostProbeTick();
  });

  home.RunLauncher();

  const auto probeDialogs = home.Dialogs(testpc::kProbeTemplate);
  ASSERT_EQ(probeDialogs.size(), 1u);
  EXPECT_TRUE(probeDialogs[0].ended);
  EXPECT_LT(probeDialogs[0].endedAt, postedAt + 100) << "the posted ticks were the sixth and seventh";
  ASSERT_EQ(home.Dialogs(testpc::kMainTemplate).size(), 1u);
  EXPECT_EQ(home.Dialogs(testpc::kMainTemplate)[0].result, IDCANCEL);
}

// A tick while the sequence runs after the answer brings back no progress
// dialog and runs nothing twice.
TEST(ProbeTicks, ATickAfterTheProbeHasStoppedDoesNothing) {
  OnlinePc home;
  home.pc.winsock().AnswerLookups(500, 0);
  home.pc.user().Answer(testpc::kGreetingCaption, IDOK);
  home.pc.clock().Schedule(2000, [] {
    for (int tick = 0; tick < 7; ++tick) PostProbeTick();
  });

  home.RunLauncher();

  EXPECT_TRUE(home.Dialogs(testpc::kProbeTemplate).empty());
  EXPECT_EQ(home.StartsOf("pxnetsue.exe").size(), 1u);
  EXPECT_EQ(home.setupRuns, 1);
  EXPECT_EQ(home.pc.shell().Executions().size(), 1u);
}

}  // namespace
