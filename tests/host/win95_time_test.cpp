// The simulated PC's waits on the virtual clock: long waits take no real
// time, time-outs come on time, polling loops end, and a wait that nothing
// can end is reported as Stuck.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "support/scratch_pc.h"
#include "win95/clock.h"
#include "win95/programs.h"

namespace {

constexpr DWORD kSixteenHours = 16u * 60u * 60u * 1000u;

class Win95TimeTest : public ::testing::Test {
 protected:
  // Starts the program at `path`, which runs for `runTimeMs` and exits 7.
  PROCESS_INFORMATION Start(const std::string& path, DWORD runTimeMs) {
    scratch_.pc().programs().Install(path, [runTimeMs](const std::string&) { return win95::ProgramRun{7, runTimeMs, nullptr}; });
    std::string line = path;
    STARTUPINFOA startup;
    std::memset(&startup, 0, sizeof(startup));
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info{};
    EXPECT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info));
    return info;
  }

  ScratchPc scratch_;
};

TEST_F(Win95TimeTest, AWaitForALongChildEndsWhenTheChildDoes) {
  const DWORD before = GetTickCount();
  PROCESS_INFORMATION child = Start("C:\\long.exe", kSixteenHours);
  EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(child.hProcess, INFINITE));
  EXPECT_EQ(before + kSixteenHours, GetTickCount());
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeProcess(child.hProcess, &code));
  EXPECT_EQ(7u, code);
}

TEST_F(Win95TimeTest, TimeOutsComeOnTimeAndLeaveNoWakeUpBehind) {
  PROCESS_INFORMATION child = Start("C:\\slow.exe", 10000);
  const DWORD start = GetTickCount();
  EXPECT_EQ(DWORD{WAIT_TIMEOUT}, WaitForSingleObject(child.hProcess, 6000));
  EXPECT_EQ(start + 6000, GetTickCount());
  EXPECT_EQ(DWORD{WAIT_TIMEOUT}, MsgWaitForMultipleObjects(1, &child.hProcess, FALSE, 1000, QS_ALLINPUT));
  EXPECT_EQ(start + 7000, GetTickCount());
  EXPECT_EQ(WAIT_OBJECT_0, MsgWaitForMultipleObjects(1, &child.hProcess, FALSE, INFINITE, QS_ALLINPUT));
  EXPECT_EQ(start + 10000, GetTickCount());
  EXPECT_FALSE(scratch_.pc().clock().HasEvents()) << "the time-outs' wake-ups are gone";
}

TEST_F(Win95TimeTest, PollingWithSleepZeroMovesTheClock) {
  PROCESS_INFORMATION child = Start("C:\\short.exe", 50);
  DWORD code = STILL_ACTIVE;
  int polls = 0;
  while (GetExitCodeProcess(child.hProcess, &code) && code == STILL_ACTIVE) {
    Sleep(0);
    ++polls;
  }
  EXPECT_EQ(7u, code);
  EXPECT_EQ(50, polls) << "each Sleep(0) costs a millisecond";
}

TEST_F(Win95TimeTest, AWaitThatNothingCanEndIsStuck) {
  EXPECT_THROW(MsgWaitForMultipleObjects(0, nullptr, FALSE, INFINITE, QS_ALLINPUT), win95::Stuck);
  EXPECT_FALSE(scratch_.pc().clock().HasEvents());
}

TEST_F(Win95TimeTest, AWaitThatOnlyATimerEndsIsStuckAfterThreeDays) {
  const UINT_PTR timer = SetTimer(nullptr, 0, 60000, nullptr);
  ASSERT_NE(0u, timer);
  MSG message;
  EXPECT_THROW(
      for (;;) {
        GetMessageA(&message, nullptr, 0, 0);
        if (message.message != WM_TIMER) break;
      },
      win95::Stuck);
  EXPECT_GT(scratch_.pc().clock().Now(), 3u * 24 * 60 * 60 * 1000);
  KillTimer(nullptr, timer);
}

TEST_F(Win95TimeTest, OnePcAtATime) {
  EXPECT_THROW(win95::Pc second, std::logic_error);
  EXPECT_EQ(&scratch_.pc(), &win95::Pc::Current());
}

}  // namespace
