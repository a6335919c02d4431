// Running a program from the CD: its command line, its exit code, and what
// the user is told when it cannot run.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/child_program.h"
#include "common/process_values.h"
#include "common/text.h"
#include "steps/evaluation_program.h"
#include "support/launcher_pc.h"
#include "win95/faults.h"

namespace {

using testpc::LauncherPc;

constexpr const char* kErrorCaption = testpc::kRunnerErrorCaption;
constexpr const char kErrorText[] = "Unable to run the test program";

int g_ticks = 0;
void CALLBACK CountTick(HWND, UINT, UINT_PTR, DWORD) {
  ++g_ticks;
}

// A PC whose media root is `mediaRoot`, with a program "tool.exe" in its
// "plaxium\" that runs for `runTimeMs` and exits with `exitCode`.
struct ToolPc : LauncherPc {
  explicit ToolPc(DWORD exitCode = 0, DWORD runTimeMs = 5000, std::string root = "D:\\") : mediaRoot(root) {
    PlaceEvaluationProgram(mediaRoot);
    pc.programs().Install(mediaRoot + "plaxium\\tool.exe", [=](const std::string&) {
      win95::ProgramRun run;
      run.exitCode = exitCode;
      run.runTimeMs = runTimeMs;
      return run;
    });
  }
  // Runs `body` in a launcher process whose media is at `mediaRoot`.
  void InProcess(const std::function<void()>& body) {
    testpc::RunInLauncherProcess(pc, launcherPath, [&] {
      CopyText(g_process.szCdRequestPhrase, kDefaultCdRequestPhrase);
      CopyText(g_process.szMediaRoot, mediaRoot.c_str());
      CopyText(g_process.szMediaProbePath, (mediaRoot + "plaxium\\pxnetsue.exe").c_str());
      body();
    });
  }
  int Run(const char* arguments, WORD show = SW_HIDE) {
    int result = 0;
    InProcess([&] {
      result = RunMediaProgram("tool.exe", "plaxium\\", arguments, show, kErrorText, MB_RETRYCANCEL, nullptr);
    });
    return result;
  }
  std::string mediaRoot;
};

TEST(RunMediaProgram, BuildsTheCommandLineFromPathAndArguments) {
  const struct {
    const char* root;
    const char* arguments;
    const char* commandLine;
  } cases[] = {
      {"D:\\", "-e", "D:\\plaxium\\tool.exe -e"},
      {"D:\\", " PLaxiNow", "D:\\plaxium\\tool.exe  PLaxiNow"},
      {"D:\\", "", "D:\\plaxium\\tool.exe "},
      // A path with a space is quoted, so Windows cannot start C:\Program.exe.
      {"C:\\Program Files\\Plaxium\\", "-i 16", "\"C:\\Program Files\\Plaxium\\plaxium\\tool.exe\" -i 16"},
  };
  for (const auto& c : cases) {
    ToolPc home(0, 5000, c.root);
    home.pc.drives().WriteFile("C:\\Program.exe", "MZ");

    EXPECT_EQ(home.Run(c.arguments, SW_SHOW), 0);

    const auto& starts = home.pc.programs().Starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].commandLine, std::string(c.commandLine));
    EXPECT_EQ(starts[0].program, std::string(c.root) + "plaxium\\tool.exe");
    EXPECT_FALSE(starts[0].applicationName.has_value());
    EXPECT_EQ(starts[0].creationFlags, static_cast<DWORD>(CREATE_NEW_PROCESS_GROUP));
    EXPECT_FALSE(starts[0].inheritHandles);
    EXPECT_TRUE(starts[0].environmentNull);
    EXPECT_TRUE(starts[0].currentDirectoryNull);
    EXPECT_EQ(starts[0].startupCb, static_cast<DWORD>(sizeof(STARTUPINFOA)));
    EXPECT_EQ(starts[0].startupFlags, static_cast<DWORD>(STARTF_USESHOWWINDOW));
    EXPECT_EQ(starts[0].showWindow, SW_SHOW);
  }
}

TEST(RunMediaProgram, ReturnsTheExitCodeOnceTheProgramHasEnded) {
  for (DWORD exitCode : {29u, 0u, 259u, 0xFFFFFFFFu}) {
    ToolPc home(exitCode, 60000);
    const DWORD before = home.pc.clock().Now();

    EXPECT_EQ(home.Run("-e"), static_cast<int>(exitCode));

    EXPECT_GE(home.pc.clock().Now() - before, 60000u) << "exit code " << exitCode;
    EXPECT_TRUE(home.MessageBoxes(kErrorCaption).empty());
    EXPECT_EQ(home.pc.programs().OpenHandleCount(), 0u);
  }
}

// A quit request met during the wait does not stop the dispatching: it is
// still pending when the runner returns, for the launcher's own loop.
TEST(RunMediaProgram, DispatchesTheLaunchersMessagesWhileItWaits) {
  for (const bool quitMeanwhile : {false, true}) {
    SCOPED_TRACE(quitMeanwhile ? "a quit request after three seconds" : "no quit request");
    ToolPc home(0, 10000);
    if (quitMeanwhile) home.pc.clock().Schedule(3000, [] { PostQuitMessage(0); });
    g_ticks = 0;
    bool quitPending = false;
    home.InProcess([&] {
      const UINT_PTR timer = SetTimer(nullptr, 0, 1000, CountTick);
      EXPECT_EQ(RunMediaProgram("tool.exe", "plaxium\\", "", SW_HIDE, kErrorText, MB_RETRYCANCEL, nullptr), 0);
      KillTimer(nullptr, timer);
      MSG message;
      quitPending = PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
    });
    EXPECT_GE(g_ticks, 9);
    EXPECT_EQ(quitPending, quitMeanwhile);
  }
}

TEST(RunMediaProgram, CancellingTheCdPromptRunsNothingAndTellsNothingElse) {
  ToolPc home;
  home.EjectCd();
  home.pc.user().Answer(testpc::kCdPromptCaption, IDCANCEL);

  const int bitSet = home.Run("-e");

  EXPECT_EQ(bitSet, -1);
  EXPECT_TRUE(HasComponents(bitSet, kDialUpDrivers | kServiceNetworkComponent));
  EXPECT_TRUE(home.pc.programs().Starts().empty());
  EXPECT_TRUE(home.MessageBoxes(kErrorCaption).empty());
}

TEST(RunMediaProgram, AMissingProgramIsToldOnceWhateverTheAnswer) {
  ToolPc home;
  home.pc.drives().RemoveFile("D:\\plaxium\\tool.exe");
  home.pc.user().Answer(kErrorCaption, IDRETRY);

  EXPECT_EQ(home.Run("-e"), -1);

  const auto told = home.MessageBoxes(kErrorCaption);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].text, kErrorText);
  EXPECT_EQ(told[0].style, static_cast<UINT>(MB_RETRYCANCEL | MB_ICONEXCLAMATION));
  EXPECT_TRUE(home.pc.programs().Starts().empty());
}

// A run that cannot be started or whose end cannot be read is told once,
// whatever the answer, and returns -1. An over-long path or command line is
// not cut to fit: a program at the cut path would be started.
TEST(RunMediaProgram, ARunThatCannotBeCompletedIsToldAndReturnsMinusOne) {
  const std::string folder = "plaxium\\" + std::string(240, 'f') + "\\";
  const std::string longPath = "D:\\" + folder + "tool.exe";  // 260 characters: one more than fits
  const struct {
    const char* name;
    std::string subdirectory;
    std::string arguments;
    bool exitCodeDenied;
    size_t starts;
  } cases[] = {
      {"the exit code cannot be read", "plaxium\\", "-e", true, 1},
      {"the program path is too long", folder, "-e", false, 0},
      {"the command line is too long", "plaxium\\", std::string(600, 'a'), false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ToolPc home(7, 1000);
    if (c.exitCodeDenied) home.pc.programs().DenyExitCodes("D:\\plaxium\\tool.exe");
    home.pc.programs().Install(longPath, [](const std::string&) { return win95::ProgramRun{}; });
    home.pc.programs().Install(longPath.substr(0, MAX_PATH - 1), [](const std::string&) { return win95::ProgramRun{}; });
    home.pc.user().Answer(kErrorCaption, IDRETRY);
    int result = 0;
    home.InProcess([&] {
      result = RunMediaProgram("tool.exe", c.subdirectory.c_str(), c.arguments.c_str(), SW_HIDE, kErrorText,
                               MB_RETRYCANCEL, nullptr);
    });

    EXPECT_EQ(result, -1);
    const auto told = home.MessageBoxes(kErrorCaption);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].text, kErrorText);
    EXPECT_EQ(home.pc.programs().Starts().size(), c.starts);
    EXPECT_EQ(home.pc.programs().OpenHandleCount(), 0u);
  }
}

TEST(RunMediaProgram, RetriesAFailedStartWhileTheUserAnswersRetry) {
  ToolPc home(7);
  home.pc.programs().FailNextStarts("D:\\plaxium\\tool.exe", 2);
  home.pc.user().Answer(kErrorCaption, IDRETRY);
  home.pc.user().Answer(kErrorCaption, IDRETRY);

  EXPECT_EQ(home.Run("-e"), 7);

  EXPECT_EQ(home.pc.programs().Starts().size(), 3u);
  EXPECT_EQ(home.MessageBoxes(kErrorCaption).size(), 2u);
}

TEST(RunMediaProgram, AFailedStartGivenUpReturnsMinusOne) {
  ToolPc home(7);
  home.pc.programs().FailNextStarts("D:\\plaxium\\tool.exe", 5);
  home.pc.user().Answer(kErrorCaption, IDRETRY);
  home.pc.user().Answer(kErrorCaption, IDCANCEL);

  EXPECT_EQ(home.Run("-e"), -1);

  EXPECT_EQ(home.pc.programs().Starts().size(), 2u);
}

// A failed start whose message cannot be shown (the system is out of window
// memory) gives up rather than retrying for as long as both keep failing.
TEST(RunMediaProgram, AFailedStartWhoseMessageCannotBeShownIsGivenUp) {
  ToolPc home(7);
  home.pc.programs().FailNextStarts("D:\\plaxium\\tool.exe", 5);
  home.pc.faults().FailCall(win95::Fault::kMessageBox, 1);

  EXPECT_EQ(home.Run("-e"), -1);

  EXPECT_EQ(home.pc.programs().Starts().size(), 1u);
  EXPECT_TRUE(home.MessageBoxes(kErrorCaption).empty());
}

TEST(EvaluationProgram, ReportsAndInstallsComponents) {
  const struct {
    int bitSet;
    bool drivers;
    bool component16;
  } cases[] = {{13, true, false}, {29, true, true}, {16, false, true}, {-1, true, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(HasComponents(c.bitSet, kDialUpDrivers), c.drivers) << c.bitSet;
    EXPECT_EQ(HasComponents(c.bitSet, kServiceNetworkComponent), c.component16) << c.bitSet;
  }

  LauncherPc home;
  home.InsertCd();
  home.components = 13;
  testpc::RunInLauncherProcess(home.pc, home.launcherPath, [] {
    CopyText(g_process.szMediaRoot, "D:\\");
    CopyText(g_process.szMediaProbePath, "D:\\plaxium\\pxnetsue.exe");
    EXPECT_EQ(EvaluateComponents(nullptr), 13);
    InstallComponents(kServiceNetworkComponent, nullptr);
    EXPECT_EQ(EvaluateComponents(nullptr), 29);
  });
  ASSERT_EQ(home.evaluationCommands.size(), 3u);
  EXPECT_EQ(home.evaluationCommands[1], "D:\\plaxium\\pxnetsue.exe -i 16");
  for (const auto& start : home.pc.programs().Starts()) EXPECT_EQ(start.showWindow, SW_HIDE);
}

}  // namespace
