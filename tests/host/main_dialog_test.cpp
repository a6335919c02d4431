// The hidden main dialog: the greeting of the install stage, the CD request
// phrase it fills in, what it switches off while it runs, and the CD it asks
// for when Windows is about to end.
#include <gtest/gtest.h>

#include <string>

#include "common/process_values.h"
#include "support/online_pc.h"

namespace {

using testpc::OnlinePc;


struct StageCase {
  const char* name;
  bool present;
  std::string narf;
  const char* caption;  // null: no greeting
  const char* firstLine;
};

TEST(MainDialog, GreetsByTheInstallStage) {
  const StageCase cases[] = {
      {"missing", false, "", testpc::kGreetingCaption, testpc::kGreetingFirstLine},
      {"0", true, "0", testpc::kGreetingCaption, testpc::kGreetingFirstLine},
      {"1", true, std::string("1", 2), testpc::kResumedGreeting, testpc::kResumedGreetingFirstLine},
      {"2 without terminator", true, "2", testpc::kStage2Greeting, testpc::kStage2GreetingFirstLine},
      {"3", true, "3", nullptr, nullptr},
      // Every byte of a value that fills the 16 bytes read is parsed.
      {"16 bytes ending in 3", true, "0000000000000003", nullptr, nullptr},
      // A stage the launcher never writes counts as a fresh start.
      {"7", true, "7", testpc::kGreetingCaption, testpc::kGreetingFirstLine},
      {"-1", true, "-1", testpc::kGreetingCaption, testpc::kGreetingFirstLine},
      {"letters", true, "x2", testpc::kGreetingCaption, testpc::kGreetingFirstLine},
  };
  for (const StageCase& c : cases) {
    SCOPED_TRACE(c.name);
    OnlinePc home;
    if (c.present) home.SetLauncherValue("NARF", c.narf);
    if (c.caption != nullptr) home.pc.user().Answer(c.caption, IDCANCEL);

    home.RunLauncher();

    const auto& boxes = home.pc.screen().messageBoxes();
    if (c.caption == nullptr) {
      EXPECT_TRUE(boxes.empty());
      EXPECT_EQ(home.setupRuns, 1);  // the probe started at once
      continue;
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, c.caption);
    EXPECT_EQ(boxes[0].text.rfind(c.firstLine, 0), 0u) << boxes[0].text;
    EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_OKCANCEL));
    // Cancelled: the dialog ends before the probe, touching nothing.
    EXPECT_EQ(home.Dialogs(testpc::kMainTemplate)[0].result, IDCANCEL);
    EXPECT_TRUE(home.pc.winsock().Startups().empty());
    EXPECT_FALSE(home.pc.registry()
                     .GetValue(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings",
                               "EnableAutoDial")
                     .has_value());
    EXPECT_EQ(home.AutoRunPolicy(), std::string("\x95\x00\x00\x00", 4));
  }
}

TEST(MainDialog, AnEmptyCdRequestPhraseIsFilledFromTheLauncherKey) {
  const struct {
    const char* name;
    bool present;
    std::string troz;
    const char* phrase;
  } cases[] = {
      {"five characters", true, std::string("Disc!", 6), "Disc!"},
      {"four characters", true, std::string("Disc", 5), testpc::kFallbackCdPhrase},
      {"missing", false, "", testpc::kFallbackCdPhrase},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OnlinePc home;
    home.WriteConfig(std::string("[PLAXINOW]\r\nMODE=WEB_LAUNCH\r\nPARAM=") + testpc::kServiceAddress +
                     "\r\nCD_REQUEST_PHRASE=\r\n");
    if (c.present) home.SetLauncherValue("TROZ", c.troz);
    home.pc.user().Answer(testpc::kGreetingCaption, IDCANCEL);

    home.RunLauncher();

    EXPECT_STREQ(g_process.szCdRequestPhrase, c.phrase);
  }
}

TEST(MainDialog, HidesWhenAskedForItsTextAndSwitchesOffAutoDialAndCdAutoRun) {
  OnlinePc home;
  home.pc.user().Answer(testpc::kGreetingCaption, IDOK);
  std::string policyDuringRun;
  std::string autoDialDuringRun;
  bool visibleAfterTextRequest = true;
  home.pc.clock().Schedule(1500, [&] {
    const auto policy = home.AutoRunPolicy();
    policyDuringRun = policy.value_or("<missing>");
    const auto autoDial = home.pc.registry().GetValue(
        HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings", "EnableAutoDial");
    autoDialDuringRun = autoDial ? std::string(autoDial->data.begin(), autoDial->data.end()) : "<missing>";
    // Windows asks the dialog for its text, as the task bar does.
    const HWND main = FindWindowA(nullptr, testpc::kMainDialogCaption);
    ShowWindow(main, SW_SHOW);
    char text[64];
    EXPECT_EQ(GetWindowTextA(main, text, sizeof(text)), 20);
    EXPECT_STREQ(text, testpc::kMainDialogCaption);
    visibleAfterTextRequest = IsWindowVisible(main) != FALSE;
  });

  home.RunLauncher();

  EXPECT_EQ(policyDuringRun, std::string("\xB5\x00\x00\x00", 4));
  EXPECT_EQ(autoDialDuringRun, std::string(4, '\0'));
  EXPECT_FALSE(visibleAfterTextRequest);
}

// Windows asks the dialog whether the session may end while the probe runs
// and the CD has been taken out: the user is asked for the CD.
TEST(MainDialog, TheEndOfTheSessionAsksForTheCd) {
  OnlinePc home;
  home.pc.winsock().NeverAnswer();
  home.pc.user().Answer(testpc::kGreetingCaption, IDOK);
  home.pc.user().Answer(testpc::kCdPromptCaption, IDCANCEL);
  // The CD goes back in before the probe gives up.
  home.GiveUpNetworkSetUp();
  home.pc.clock().Schedule(1500, [&] {
    home.EjectCd();
    home.pc.desktop().SendFromOutside(FindWindowA(nullptr, testpc::kMainDialogCaption), WM_QUERYENDSESSION, 0, 0);
    home.pc.clock().Schedule(1000, [&] { home.InsertCd(); });
  });

  home.RunLauncher();

  const auto asked = home.MessageBoxes(testpc::kCdPromptCaption);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, testpc::kDefaultCdPhrase);
  EXPECT_EQ(asked[0].style, static_cast<UINT>(MB_OKCANCEL));
  EXPECT_GE(asked[0].shownAt, 1500u);
}

// The CD prompt of the end of the session comes up over the stage greeting,
// and the user answers the greeting first: once the prompt is answered too,
// the greeting's OK is taken and the probe starts.
TEST(MainDialog, AGreetingAnsweredUnderTheCdPromptEndsWhenThePromptDoes) {
  OnlinePc home;
  home.SetLauncherValue("NARF", "1");
  home.pc.winsock().NeverAnswer();
  home.pc.user().Answer(testpc::kResumedGreeting, IDOK).After(3000);
  home.pc.user().Answer(testpc::kCdPromptCaption, IDCANCEL).After(5000);
  // The resumed network set-up finds no modem; the user gives up there.
  home.pc.user().Answer(testpc::kModemCaption, IDCANCEL);
  home.pc.clock().Schedule(1000, [&] {
    home.EjectCd();
    home.pc.desktop().SendFromOutside(FindWindowA(nullptr, testpc::kMainDialogCaption), WM_QUERYENDSESSION, 0, 0);
    home.pc.clock().Schedule(6000, [&] { home.InsertCd(); });
  });

  home.RunLauncher();

  ASSERT_EQ(home.MessageBoxes(testpc::kCdPromptCaption).size(), 1u);
  const auto greeting = home.MessageBoxes(testpc::kResumedGreeting);
  ASSERT_EQ(greeting.size(), 1u);
  EXPECT_EQ(greeting[0].answer, IDOK);
  EXPECT_EQ(home.pc.winsock().Lookups().size(), 1u) << "the probe started after the greeting";
}

}  // namespace
