// The dial-up drivers and the restart after them: the evaluation program
// installs the drivers while the main dialog says so, the resume entry is
// written, the launcher's CD is asked back, and Windows restarts.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/offline_pc.h"
#include "win95/faults.h"
#include "win95/session.h"

namespace {

using testpc::OfflinePc;


// The periods in which `window` was visible, from its first showing after `from`.
std::vector<std::pair<DWORD, DWORD>> VisiblePeriods(OfflinePc& home, HWND window, DWORD from) {
  std::vector<std::pair<DWORD, DWORD>> periods;
  for (const win95::VisibilityRecord& record : home.pc.screen().visibility()) {
    if (record.window != window || record.at < from) continue;
    if (record.visible) {
      periods.emplace_back(record.at, record.at);
    } else if (!periods.empty()) {
      periods.back().second = record.at;
    }
  }
  return periods;
}

// A PC without drivers whose user accepts the sign-up offer and the driver
// message.
void AcceptTheDrivers(OfflinePc& home) {
  home.pc.user().Answer(testpc::kGreetingCaption, IDOK);
  home.pc.user().OnDialog(testpc::kSignUpCaption).Click(IDOK);
  home.pc.user().Answer(testpc::kDriversCaption, IDOK);
}

TEST(DialUpDrivers, TheDriversAreInstalledThenTheCdIsAskedBackThenWindowsRestarts) {
  struct Case {
    const char* name;
    bool fromCd;
    std::optional<int> cdAnswer;  // the CD prompt's answer; none when there is no prompt
    bool restarts;
  };
  const Case cases[] = {
      {"from a CD-ROM drive: asked once though the CD is in", true, IDOK, true},
      {"from a CD-ROM drive: the CD prompt cancelled", true, IDCANCEL, false},
      {"from a copy on the hard disk: not asked", false, std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OfflinePc home;
    if (!c.fromCd) {
      home.EjectCd();
      home.PlaceEvaluationProgram("C:\\PLAXINOW\\");
    }
    // The welcome dialog passed with its box clear, so that the welcome
    // choice the step writes can be told from the one start-up wrote.
    home.SetLauncherValue("ZORT", std::string("0", 2));
    home.pc.user().OnDialog(testpc::kWelcomeCaption).Click(IDOK);
    AcceptTheDrivers(home);
    if (c.cdAnswer) home.pc.user().Answer(testpc::kCdPromptCaption, *c.cdAnswer);
    if (c.restarts) home.pc.user().Answer(testpc::kLauncherCaption, IDOK);

    const win95::RunResult result = home.RunLauncher();

    const std::string directory = c.fromCd ? "D:\\" : "C:\\PLAXINOW\\";
    const auto& starts = home.pc.programs().Starts();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1].commandLine, directory + "plaxium\\pxnetsue.exe -i 29");
    EXPECT_EQ(starts[1].showWindow, SW_HIDE);
    const auto prompts = home.MessageBoxes(testpc::kCdPromptCaption);
    EXPECT_EQ(prompts.size(), c.cdAnswer ? 1u : 0u);

    // The main dialog shows "Installing Internet Drivers" only while the
    // evaluation program installs them.
    const auto main = home.Dialogs(testpc::kMainTemplate);
    ASSERT_EQ(main.size(), 1u);
    const auto driverBox = home.MessageBoxes(testpc::kDriversCaption);
    ASSERT_EQ(driverBox.size(), 1u);
    const auto periods = VisiblePeriods(home, main[0].window, driverBox[0].answeredAt);
    ASSERT_EQ(periods.size(), 1u);
    EXPECT_LE(periods[0].first, starts[1].startedAt);
    EXPECT_GE(periods[0].second, starts[1].startedAt + 1500) << "shown until the installation has ended";
    if (!prompts.empty()) {
      EXPECT_LE(periods[0].second, prompts[0].shownAt);
    }

    // The restart ended the launcher inside ExitWindowsEx: the resume entry,
    // the stage and the welcome choice were written before it. The resume
    // entry is there even when no restart follows.
    EXPECT_EQ(result.restartedWindows, c.restarts);
    EXPECT_EQ(home.ResumeEntry(), testpc::kResumeCommand);
    EXPECT_EQ(home.LauncherValue("NARF"), c.restarts ? std::optional<std::string>(std::string("1", 2)) : std::nullopt);
    EXPECT_EQ(home.LauncherValue("ZORT"), std::string(c.restarts ? "1" : "0", 2));
    EXPECT_EQ(main[0].result, c.restarts ? 0 : IDOK) << "a restart ends the launcher before it ends its main dialog";
    const auto& requests = home.pc.session().ExitRequests();
    ASSERT_EQ(requests.size(), c.restarts ? 1u : 0u);
    if (c.restarts) {
      EXPECT_EQ(requests[0].flags, static_cast<UINT>(EWX_REBOOT | EWX_FORCE));
      EXPECT_EQ(requests[0].reserved, 0u);
      const auto restartBox = home.MessageBoxes(testpc::kLauncherCaption);
      ASSERT_EQ(restartBox.size(), 1u);
      EXPECT_EQ(restartBox[0].text, testpc::kRestartText);
      EXPECT_EQ(restartBox[0].style, static_cast<UINT>(MB_OK));
    }
    EXPECT_EQ(home.pc.user().Unfinished(), "");
  }
}

// A restart that is not made is reported, and the stage written before it
// resumes the installation after a restart by hand.
TEST(DialUpDrivers, ARestartNotMadeIsReportedAndTheStageKept) {
  const struct {
    const char* name;
    std::function<void(OfflinePc&)> prevent;
    size_t exitRequests;
  } cases[] = {
      {"Windows refuses it", [](OfflinePc& home) { home.pc.session().RefuseExits(ERROR_ACCESS_DENIED); }, 1},
      // The greeting, the driver message and the CD prompt come first. The
      // restart would close the user's programs unasked.
      {"the warning cannot be shown", [](OfflinePc& home) { home.pc.faults().FailCall(win95::Fault::kMessageBox, 4); },
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OfflinePc home;
    c.prevent(home);
    AcceptTheDrivers(home);
    home.pc.user().Answer(testpc::kCdPromptCaption, IDOK);
    home.pc.user().Answer(testpc::kLauncherCaption, IDOK);
    home.pc.user().Answer(testpc::kWindowsErrorCaption, IDOK);

    const win95::RunResult result = home.RunLauncher();

    EXPECT_FALSE(result.restartedWindows);
    EXPECT_EQ(home.pc.session().ExitRequests().size(), c.exitRequests);
    const auto failure = home.MessageBoxes(testpc::kWindowsErrorCaption);
    ASSERT_EQ(failure.size(), 1u);
    EXPECT_EQ(failure[0].text, testpc::kRestartFailedText);
    EXPECT_EQ(failure[0].style, static_cast<UINT>(MB_OK));
    EXPECT_EQ(failure[0].owner, nullptr);
    EXPECT_EQ(home.LauncherValue("NARF"), std::string("1", 2));
    EXPECT_EQ(home.LauncherValue("ZORT"), std::string("1", 2));
    EXPECT_EQ(home.ResumeEntry(), testpc::kResumeCommand);
    EXPECT_EQ(home.Dialogs(testpc::kMainTemplate).at(0).result, IDOK);
  }
}

}  // namespace
