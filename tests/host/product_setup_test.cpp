// The service's setup program: its verdict in the launcher key and the wait
// for its window to come and go.
#include <gtest/gtest.h>

#include <string>

#include "common/media.h"
#include "steps/product_setup.h"
#include "support/answering_window.h"
#include "support/online_pc.h"

namespace {

using testpc::OnlinePc;

// When the setup process ended, and when the launcher ended after the launch
// that follows a successful setup.
struct SetupTimes {
  DWORD processEnded = 0;
  DWORD launched = 0;
};

SetupTimes TimesOf(OnlinePc& home, DWORD setupRunTimeMs) {
  SetupTimes times;
  const auto setup = home.StartsOf("Setup.exe");
  if (!setup.empty()) times.processEnded = setup[0].startedAt + setupRunTimeMs;
  if (!home.pc.shell().Executions().empty()) times.launched = home.Dialogs(testpc::kMainTemplate).at(0).endedAt;
  return times;
}

TEST(ProductSetup, WaitsForTheSetupWindowToComeAndGo) {
  const struct {
    const char* name;
    bool opensWindow;
    DWORD windowAfterMs;
    DWORD windowForMs;
    DWORD waitsAtLeast;  // from the end of the setup process to the launch
    DWORD waitsAtMost;
  } cases[] = {
      {"opens after 10 s, closes 5 min later", true, 10000, 5 * 60 * 1000, 310000, 310400},
      {"never opens: about a minute", false, 0, 0, 60200, 60600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OnlinePc home;
    testpc::SetupRun run;
    run.opensWindow = c.opensWindow;
    run.windowAfterMs = c.windowAfterMs;
    run.windowForMs = c.windowForMs;
    home.InstallSetupProgram(run);
    home.pc.user().Answer(testpc::kGreetingCaption, IDOK);

    home.RunLauncher();

    const SetupTimes times = TimesOf(home, run.runTimeMs);
    ASSERT_NE(times.launched, 0u);
    const DWORD waited = times.launched - times.processEnded;
    EXPECT_GE(waited, c.waitsAtLeast);
    EXPECT_LE(waited, c.waitsAtMost);
  }
}

TEST(ProductSetup, OnlyAOneIsSuccess) {
  const struct {
    const char* name;
    bool present;
    std::string verdict;
    bool launched;
  } cases[] = {
      {"1", true, std::string("1", 2), true},
      {"1 without terminator", true, "1", true},
      {"0", true, std::string("0", 2), false},
      {"empty", true, std::string(1, '\0'), false},
      {"longer than one character", true, std::string("11", 3), false},
      {"removed", false, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OnlinePc home;
    home.pc.user().Answer(testpc::kGreetingCaption, IDOK);
    // The setup program leaves its verdict while its window is up.
    const auto leaveVerdict = [&home, c] {
      if (c.present) {
        home.SetLauncherValue("InstallSuccessful", c.verdict);
      } else {
        home.pc.registry().DeleteValue(HKEY_LOCAL_MACHINE, testpc::kLauncherKey, "InstallSuccessful");
      }
    };
    home.pc.programs().Install("D:\\plaxium\\Setup.exe", [&home, leaveVerdict](const std::string&) {
      win95::ProgramRun started;
      started.runTimeMs = 3000;
      started.onExit = [&home, leaveVerdict] {
        const HWND window = home.pc.desktop().OpenForeignWindow(testpc::kSetupWindowTitle, "PlaxiumSetupFrame");
        home.pc.clock().Schedule(4000, [&home, leaveVerdict, window] {
          leaveVerdict();
          home.pc.desktop().CloseForeignWindow(window);
        });
      };
      return started;
    });

    home.RunLauncher();

    EXPECT_EQ(home.pc.shell().Executions().size(), c.launched ? 1u : 0u);
    EXPECT_EQ(home.LauncherValue("ZORT"), std::string(1, '\0'));
  }
}

// A setup program missing from the CD is told; its window is still waited
// for, about a minute, and the setup counts as failed.
TEST(ProductSetup, AMissingSetupProgramIsToldAndFails) {
  OnlinePc home;
  home.pc.drives().RemoveFile("D:\\plaxium\\Setup.exe");
  home.pc.user().Answer(testpc::kGreetingCaption, IDOK);
  home.pc.user().Answer(testpc::kRunnerErrorCaption, IDRETRY);

  home.RunLauncher();

  const auto told = home.MessageBoxes(testpc::kRunnerErrorCaption);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].text, "Unable to run Plaxium installation program (setup.exe)");
  EXPECT_EQ(told[0].style, static_cast<UINT>(MB_RETRYCANCEL | MB_ICONEXCLAMATION));
  EXPECT_TRUE(home.StartsOf("Setup.exe").empty());
  const DWORD waited = home.Dialogs(testpc::kMainTemplate).at(0).endedAt - told[0].answeredAt;
  EXPECT_GE(waited, 60200u);
  EXPECT_LE(waited, 60600u);
  EXPECT_EQ(home.LauncherValue("InstallSuccessful"), std::string("0", 2));
  EXPECT_TRUE(home.pc.shell().Executions().empty());
}

TEST(ProductSetup, WithoutTheCdAfterTwoPromptsNothingIsInstalled) {
  OnlinePc home;
  home.pc.user().Answer(testpc::kGreetingCaption, IDOK);
  // The CD goes out while the evaluation program runs.
  home.pc.programs().Install("D:\\plaxium\\pxnetsue.exe", [&home](const std::string&) {
    win95::ProgramRun run;
    run.exitCode = 29;
    run.runTimeMs = 1000;
    run.onExit = [&home] { home.EjectCd(); };
    return run;
  });
  home.pc.user().Answer(testpc::kCdPromptCaption, IDCANCEL);
  home.pc.user().Answer(testpc::kCdPromptCaption, IDCANCEL);

  home.RunLauncher();

  EXPECT_EQ(home.MessageBoxes(testpc::kCdPromptCaption).size(), 2u);
  EXPECT_TRUE(home.StartsOf("Setup.exe").empty());
  EXPECT_FALSE(home.LauncherValue("InstallSuccessful").has_value());
  EXPECT_EQ(home.LauncherValue("ZORT"), std::string(1, '\0'));
  EXPECT_TRUE(home.pc.shell().Executions().empty());
}

// Messages that come for the launcher's windows while the setup's window is
// up are dispatched as they come, not once the wait is over.
TEST(ProductSetup, TheLauncherKeepsAnsweringWhileTheSetupWindowIsUp) {
  OnlinePc home;
  testpc::SetupRun run;
  run.windowAfterMs = 2000;
  run.windowForMs = 60000;
  home.InstallSetupProgram(run);
  testpc::RunInLauncherProcess(home.pc, home.launcherPath, [&home] {
    ASSERT_EQ(LocateMedia(), 1);
    const testpc::AnsweringWindow answering(home.pc, {20000u, 45000u}, [] {
      EXPECT_NE(FindWindowA(nullptr, testpc::kSetupWindowTitle), nullptr) << "posted while the window is up";
    });
    ASSERT_NE(answering.window(), nullptr);
    EXPECT_EQ(RunProductSetup(answering.window()), 1);
    ASSERT_EQ(answering.posted().size(), 2u);
    ASSERT_EQ(answering.delivered().size(), 2u) << "both dispatched before the wait ended";
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_LE(answering.delivered()[i] - answering.posted()[i], 250u) << "message " << i;
    }
  });
}

}  // namespace
