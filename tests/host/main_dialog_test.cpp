// The hidden main dialog: the greeting of the install stage, the CD request
// phrase it fills in, what it switches off while it runs, and the CD it asks
// for when Windows is about to end.
#include <gtest/gtest.h>

#include <string>

#include "common/process_values.h"
#include "support/online_pc.h"

namespace {

using testpc::OnlinePc;

constexpr int kMainTemplate = 102;

struct StageCase {
  const char* name;
  bool present;
  std::string narf;
  const char* caption;  // null: no greeting
  const char* opening;
};

TEST(MainDialog, GreetsByTheInstallStage) {
  const StageCase cases[] = {
      {"missing", false, "", "Plaxium Installation", "Welcome to Plaxium"},
      {"0", true, "0", "Plaxium Installation", "Welcome to Plaxium"},
      {"1", true, std::string("1", 2), "Check for Installed Modem", "We have successfully installed the drivers"},
      {"2 without terminator", true, "2", "Install Plaxium Software",
       "We have successfully installed Microsoft's Internet Explorer"},
      {"3", true, "3", nullptr, nullptr},
      // Every byte of a value that fills the 16 bytes read is parsed.
      {"16 bytes ending in 3", true, "0000000000000003", nullptr, nullptr},
      // A stage the launcher never writes counts as a fresh start.
      {"7", true, "7", "Plaxium Installation", "Welcome to Plaxium"},
      {"-1", true, "-1", "Plaxium Installation", "Welcome to Plaxium"},
      {"letters", true, "x2", "Plaxium Installation", "Welcome to Plaxium"},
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
    EXPECT_EQ(boxes[0].text.rfind(c.opening, 0), 0u) << boxes[0].text;
    EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_OKCANCEL));
    // Cancelled: the dialog ends before the probe, touching nothing.
    EXPECT_EQ(home.Dialogs(kMainTemplate)[0].result, IDCANCEL);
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
      {"four characters", true, std::string("Disc", 5), "Please Make Sure the Plaxium CD is in the Drive."},
      {"missing", false, "", "Please Make Sure the Plaxium CD is in the Drive."},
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
    const HWND main = FindWindowA(nullptr, "Plaxium Installation");
    ShowWindow(main, SW_SHOW);
    char text[64];
    EXPECT_EQ(GetWindowTextA(main, text, sizeof(text)), 20);
    EXPECT_STREQ(text, "Plaxium Installation");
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
  home.pc.user().Answer("Plaxium Install", IDCANCEL);
  // The CD goes back in before the probe gives up.
  home.GiveUpNetworkSetUp();
  home.pc.clock().Schedule(1500, [&] {
    home.EjectCd();
    home.pc.desktop().SendFromOutside(FindWindowA(nullptr, "Plaxium Installation"), WM_QUERYENDSESSION, 0, 0);
    home.pc.clock().Schedule(1000, [&] { home.InsertCd(); });
  });

  home.RunLauncher();

  const auto asked = home.MessageBoxes("Plaxium Install");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, "Please Insert The Plaxium Install CD.");
  EXPECT_EQ(asked[0].style, static_cast<UINT>(MB_OKCANCEL));
  EXPECT_GE(asked[0].shownAt, 1500u);
}

}  // namespace
