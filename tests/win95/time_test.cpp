// The simulated PC's waits on the virtual clock: long waits take no real
// time, time-outs come on time, polling loops end, and a wait that nothing
// can end is reported as Stuck. The tick count starts wherever the PC is up
// to and wraps at 2^32 ms, as on Windows.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "scratch_pc.h"
#include "support/uptime.h"
#include "win95/clock.h"
#include "win95/programs.h"

namespace {

constexpr DWORD kSixteenHours = 16u * 60u * 60u * 1000u;
constexpr DWORD kTwoDays = 2u * 24u * 60u * 60u * 1000u;
constexpr DWORD kThreeDays = 3u * 24u * 60u * 60u * 1000u;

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
  EXPECT_GT(scratch_.pc().clock().Now(), kThreeDays);
  KillTimer(nullptr, timer);
}

TEST_F(Win95TimeTest, TheTickCountStartsWhereThePcIsUpToAndWrapsAt2To32) {
  win95::Clock& clock = scratch_.pc().clock();
  clock.StartAt(testpc::WrapsAfter(1000));
  EXPECT_EQ(0xFFFFFC18u, GetTickCount());
  std::vector<std::pair<int, DWORD>> ran;
  clock.Schedule(1500, [&] { ran.emplace_back(3, GetTickCount()); });
  clock.Schedule(1000, [&] { ran.emplace_back(2, GetTickCount()); });
  clock.Schedule(999, [&] { ran.emplace_back(1, GetTickCount()); });
  const UINT_PTR timer = SetTimer(nullptr, 0, 400, nullptr);
  ASSERT_NE(0u, timer);
  std::vector<DWORD> timerTimes;
  MSG message;
  while (timerTimes.size() < 4 && GetMessageA(&message, nullptr, 0, 0)) {
    if (message.message == WM_TIMER) timerTimes.push_back(message.time);
  }
  KillTimer(nullptr, timer);
  EXPECT_EQ((std::vector<std::pair<int, DWORD>>{{1, 0xFFFFFFFFu}, {2, 0u}, {3, 500u}}), ran)
      << "in the order they fall due, across the wrap";
  EXPECT_EQ((std::vector<DWORD>{0xFFFFFDA8u, 0xFFFFFF38u, 200u, 600u}), timerTimes)
      << "the timer keeps its interval across the wrap";
  EXPECT_EQ(600u, GetTickCount());
}

// A program on the PC that waits `g_waitMs` (INFINITE: for ever) for the
// ticks of a one-minute timer, then ends.
DWORD g_waitMs = 0;
int WaitForTicks(HINSTANCE, HINSTANCE, LPSTR, int) {
  const DWORD start = GetTickCount();
  const UINT_PTR timer = SetTimer(nullptr, 0, 60000, nullptr);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0)) {
    if (message.message == WM_TIMER && g_waitMs != INFINITE && GetTickCount() - start >= g_waitMs) break;
  }
  KillTimer(nullptr, timer);
  return 0;
}

// The PC counts a run as stuck by how long the run has lasted, not by how
// long the PC has been up nor by the tick count.
TEST(Win95RunLength, OnlyARunThatLastsMoreThanThreeDaysIsStuck) {
  const struct {
    const char* name;
    DWORD startTicks;
    DWORD upBeforeMs;  // the PC's clock runs this long before the program starts
    DWORD waitMs;
    bool stuck;
  } cases[] = {
      {"two days across the wrap", testpc::WrapsAfter(1000), 0, kTwoDays, false},
      {"two days after two days of the PC's time", 0, kTwoDays, kTwoDays, false},
      {"for ever, from a PC up 49.7 days", testpc::WrapsAfter(1000), 0, INFINITE, true},
      {"for ever, after two days of the PC's time", 0, kTwoDays, INFINITE, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchPc scratch;
    scratch.pc().clock().StartAt(c.startTicks);
    scratch.pc().clock().Advance(c.upBeforeMs);
    const DWORD started = GetTickCount();
    g_waitMs = c.waitMs;
    win95::Image image;
    image.entry = WaitForTicks;
    bool stuck = false;
    try {
      scratch.pc().Run(image, "C:\\WAIT.EXE");
    } catch (const win95::Stuck&) {
      stuck = true;
    }
    EXPECT_EQ(c.stuck, stuck);
    const DWORD lasted = GetTickCount() - started;
    EXPECT_GE(lasted, c.stuck ? kThreeDays : c.waitMs);
    EXPECT_LE(lasted, (c.stuck ? kThreeDays : c.waitMs) + 60000);
  }
}

TEST_F(Win95TimeTest, OnePcAtATime) {
  EXPECT_THROW(win95::Pc second, std::logic_error);
  EXPECT_EQ(&scratch_.pc(), &win95::Pc::Current());
}

}  // namespace
