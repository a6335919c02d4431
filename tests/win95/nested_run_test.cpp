// A second program started while the first waits (Pc::Run inside the
// first's wait): a process of its own, sharing the PC's named mutexes and
// seeing the first's windows, while what only the first has (its windows,
// queue and timers) is refused to it; the first goes on as it was.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

#include "scratch_pc.h"
#include "win95/clock.h"
#include "win95/desktop.h"
#include "win95/mutexes.h"
#include "win95/user.h"

namespace {

constexpr char kFirstPath[] = "C:\\APP\\first.exe";
constexpr char kSecondPath[] = "C:\\APP\\second.exe";
constexpr char kMutexName[] = "Win95 nested run test";

// What each of the two programs does: set by a test for its run.
std::function<int()> g_first;
std::function<int()> g_second;

int WINAPI FirstEntry(HINSTANCE, HINSTANCE, LPSTR, int) { return g_first(); }
int WINAPI SecondEntry(HINSTANCE, HINSTANCE, LPSTR, int) { return g_second(); }

class Win95NestedRunTest : public ::testing::Test {
 protected:
  ~Win95NestedRunTest() override {
    g_first = nullptr;
    g_second = nullptr;
  }

  win95::Pc& pc() { return scratch_.pc(); }

  win95::RunResult RunFirst() {
    win95::Image image;
    image.entry = FirstEntry;
    return pc().Run(image, kFirstPath, std::string(kFirstPath) + " -first");
  }

  win95::RunResult RunSecond() {
    win95::Image image;
    image.entry = SecondEntry;
    return pc().Run(image, kSecondPath, std::string(kSecondPath) + " -second");
  }

  ScratchPc scratch_;
};

TEST_F(Win95NestedRunTest, TheSecondIsAProcessOfItsOwnAndTheFirstGoesOnAsItWas) {
  DWORD firstId = 0, secondId = 0, secondSaw = 0;
  std::string secondLine;
  win95::RunResult second;
  size_t handlesAfterSecond = 0;
  bool heldAfterSecond = false;
  g_second = [&] {
    secondId = GetCurrentProcessId();
    secondLine = GetCommandLineA();
    CreateMutexA(nullptr, FALSE, kMutexName);
    secondSaw = GetLastError();
    return 3;
  };
  g_first = [&] {
    firstId = GetCurrentProcessId();
    EXPECT_NE(nullptr, CreateMutexA(nullptr, FALSE, kMutexName));
    pc().clock().Schedule(500, [&] {
      second = RunSecond();
      handlesAfterSecond = pc().mutexes().OpenHandleCount();
      heldAfterSecond = pc().mutexes().Exists(kMutexName);
    });
    SetLastError(0x1234);
    Sleep(1000);
    EXPECT_EQ(0x1234u, GetLastError()) << "the second's calls leave the first's last error alone";
    EXPECT_EQ(firstId, GetCurrentProcessId());
    EXPECT_EQ(std::string(kFirstPath) + " -first", GetCommandLineA());
    return 7;
  };

  EXPECT_EQ(7, RunFirst().exitCode);
  EXPECT_EQ(3, second.exitCode);
  EXPECT_NE(firstId, secondId);
  EXPECT_EQ(std::string(kSecondPath) + " -second", secondLine);
  EXPECT_EQ(DWORD{ERROR_ALREADY_EXISTS}, secondSaw) << "the first's mutex";
  EXPECT_EQ(1u, handlesAfterSecond) << "the second's handle went with it";
  EXPECT_TRUE(heldAfterSecond);
  EXPECT_FALSE(pc().mutexes().Exists(kMutexName)) << "the first's handle went with the first";
}

// The second finds the first's message box, sees whose it is, and brings it
// back in front of the window another program put over it.
TEST_F(Win95NestedRunTest, TheSecondSeesTheFirstsWindowsAndBringsOneToTheFront) {
  DWORD firstId = 0, boxOwnerId = 0;
  HWND box = nullptr, activeAfterSecond = nullptr;
  g_second = [&] {
    box = FindWindowA("#32770", "First");
    GetWindowThreadProcessId(box, &boxOwnerId);
    return SetForegroundWindow(GetLastActivePopup(box)) ? 0 : 1;
  };
  g_first = [&] {
    firstId = GetCurrentProcessId();
    return MessageBoxA(nullptr, "Waiting.", "First", MB_OK);
  };
  pc().user().Answer("First", IDOK).Doing([&] {
    SetForegroundWindow(pc().desktop().OpenForeignWindow("Neighbour", "Neighbour"));
    EXPECT_EQ(0, RunSecond().exitCode);
    activeAfterSecond = GetActiveWindow();
  });

  EXPECT_EQ(IDOK, RunFirst().exitCode);
  ASSERT_NE(nullptr, box);
  EXPECT_EQ(firstId, boxOwnerId);
  EXPECT_EQ(box, activeAfterSecond);
}

TEST_F(Win95NestedRunTest, WhatOnlyTheFirstHasIsRefusedToTheSecond) {
  struct Case {
    const char* what;
    std::function<void()> call;
  };
  const Case cases[] = {
      {"a window", [] { MessageBoxA(nullptr, "Second.", "Second", MB_OK); }},
      {"a timer", [] { SetTimer(nullptr, 1, 100, nullptr); }},
      {"a message", [] {
         MSG msg;
         PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
       }},
      {"a wait", [] { MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT); }},
  };
  for (const Case& c : cases) {
    g_second = [&c] {
      c.call();
      return 0;
    };
    g_first = [this] {
      pc().clock().Schedule(10, [this] { RunSecond(); });
      Sleep(100);
      return 0;
    };
    try {
      RunFirst();
      ADD_FAILURE() << c.what << " was not refused";
    } catch (const win95::Stuck& stuck) {
      EXPECT_NE(std::string::npos, std::string(stuck.what()).find("started while another waits"))
          << c.what << ": " << stuck.what();
    }
  }
}

}  // namespace
