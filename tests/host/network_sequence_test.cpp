// The network set-up of a PC whose probe finds no connection: which windows
// the user meets in which order, which programs run, how the main dialog
// ends, for each kind of PC (the evaluation's component bits, resumed after
// the driver restart or not, phonebook entries, modems) and each answer.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/offline_pc.h"

namespace {

using testpc::OfflinePc;


// What the user meets after the probe, without the main dialog, the greeting
// and the probe's progress.
std::vector<std::string> NetworkSetUpSeen(OfflinePc& home) {
  std::vector<std::string> seen;
  for (const std::string& window : home.Seen()) {
    if (window.rfind(testpc::kGreetingCaption, 0) == 0 || window.rfind(testpc::kResumedGreeting, 0) == 0 ||
        window.rfind(testpc::kProbeCaption, 0) == 0) {
      continue;
    }
    seen.push_back(window);
  }
  return seen;
}

// The programs that ran after the first evaluation, by command line.
std::vector<std::string> ProgramsAfterTheFirstEvaluation(OfflinePc& home) {
  std::vector<std::string> ran;
  const auto& starts = home.pc.programs().Starts();
  for (size_t i = 1; i < starts.size(); ++i) ran.push_back(starts[i].commandLine.value_or(""));
  return ran;
}

enum class Answer { kNone, kOk, kCancel };

struct Case {
  const char* name;
  int components;
  bool resumed;
  int entries;
  int modems;
  Answer signUp;
  Answer driverMessage;
  Answer modemMessage;
  Answer connect;
  std::vector<std::string> seen;
  std::vector<std::string> programs;
  INT_PTR mainResult;  // what the main dialog ended with; 0 when Windows restarted under it
  std::optional<std::string> stageAfter;  // "NARF" as the run left it
  bool restarts = false;
};

const std::string kDriverBox = std::string(testpc::kDriversCaption) + ": " + testpc::kDriversFirstLine;
const std::string kModemBox = std::string(testpc::kModemCaption) + ": " + testpc::kModemFirstLine;
const std::string kCdBox = std::string(testpc::kCdPromptCaption) + ": " + testpc::kDefaultCdPhrase;
const std::string kRestartBox = std::string(testpc::kLauncherCaption) + ": " + testpc::kRestartText;
const char kEvaluate[] = "D:\\plaxium\\pxnetsue.exe -e";
const char kInstallDrivers[] = "D:\\plaxium\\pxnetsue.exe -i 29";
const char kAccountSetUp[] = "D:\\plaxium\\PSI\\Psisetup.exe ";
const char kModemWizard[] = "C:\\WINDOWS\\CONTROL.EXE MODEM.CPL,,ADD";
const char kSetup[] = "D:\\plaxium\\Setup.exe  PLaxiNow";

void Script(OfflinePc& home, const Case& c) {
  auto answer = [&home](const char* caption, Answer a) {
    if (a != Answer::kNone) home.pc.user().Answer(caption, a == Answer::kOk ? IDOK : IDCANCEL);
  };
  auto click = [&home](const char* caption, Answer a) {
    if (a != Answer::kNone) home.pc.user().OnDialog(caption).Click(a == Answer::kOk ? IDOK : IDCANCEL);
  };
  click(testpc::kSignUpCaption, c.signUp);
  answer(testpc::kDriversCaption, c.driverMessage);
  answer(testpc::kModemCaption, c.modemMessage);
  click(testpc::kConnectCaption, c.connect);
}

TEST(NetworkSequence, EachKindOfPcMeetsItsStepsInTheirOrder) {
  const Case cases[] = {
      {"drivers missing (5): offer, message, drivers, CD, restart", 5, false, 0, 0, Answer::kOk, Answer::kOk,
       Answer::kNone, Answer::kNone, {testpc::kSignUpCaption, kDriverBox, kCdBox, kRestartBox}, {kInstallDrivers}, 0, "1", true},
      {"drivers missing, the offer cancelled", 5, false, 0, 0, Answer::kCancel, Answer::kNone, Answer::kNone,
       Answer::kNone, {testpc::kSignUpCaption}, {}, IDCANCEL, std::nullopt},
      {"drivers missing, the driver message cancelled", 5, false, 0, 0, Answer::kOk, Answer::kCancel,
       Answer::kNone, Answer::kNone, {testpc::kSignUpCaption, kDriverBox}, {}, IDCANCEL, std::nullopt},
      {"resumed while the drivers are still missing: the missing branch again", 5, true, 0, 0, Answer::kOk,
       Answer::kCancel, Answer::kNone, Answer::kNone, {testpc::kSignUpCaption, kDriverBox}, {}, IDCANCEL, "1"},
      {"drivers present (13) and two entries: straight to the connection dialog", 13, false, 2, 0, Answer::kNone,
       Answer::kNone, Answer::kNone, Answer::kOk, {testpc::kConnectCaption, kCdBox, testpc::kSetupWindowTitle},
       {kEvaluate, "D:\\plaxium\\pxnetsue.exe -i 16", kSetup}, IDOK, "3"},
      {"resumed (29) with two entries: modem and account set-up, no offer", 29, true, 2, 1, Answer::kNone,
       Answer::kNone, Answer::kNone, Answer::kOk, {testpc::kConnectCaption, testpc::kSetupWindowTitle},
       {kAccountSetUp, kEvaluate, kSetup}, IDOK, "3"},
      {"an evaluation answering -1 counts as drivers present; no entry: offer, modem wizard, set-up", -1, false, 0, 0,
       Answer::kOk, Answer::kNone, Answer::kOk, Answer::kOk,
       {testpc::kSignUpCaption, kModemBox, win95::kModemWizardTitle, testpc::kConnectCaption, testpc::kSetupWindowTitle},
       {kModemWizard, kAccountSetUp, kEvaluate, kSetup}, IDOK, "3"},
      {"no entry, the offer cancelled", 29, false, 0, 0, Answer::kCancel, Answer::kNone, Answer::kNone,
       Answer::kNone, {testpc::kSignUpCaption}, {}, IDCANCEL, std::nullopt},
      {"no modem, the modem message cancelled", 29, true, 0, 0, Answer::kNone, Answer::kNone, Answer::kCancel,
       Answer::kNone, {kModemBox}, {}, IDCANCEL, "0"},
      {"the connection dialog cancelled", 29, false, 2, 0, Answer::kNone, Answer::kNone, Answer::kNone,
       Answer::kCancel, {testpc::kConnectCaption}, {}, IDCANCEL, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OfflinePc home;
    home.components = c.components;
    if (c.resumed) home.SetLauncherValue("NARF", std::string("1", 2));
    home.pc.user().Answer(c.resumed ? testpc::kResumedGreeting : testpc::kGreetingCaption, IDOK);
    for (int i = 0; i < c.entries; ++i) {
      home.pc.ras().AddEntry(win95::PhonebookEntry{i == 0 ? "Home" : "Work", "player1", "s3cret", true});
    }
    for (int i = 0; i < c.modems; ++i) home.AddModem("000" + std::to_string(i), testpc::kModemModel);
    for (const std::string& seen : c.seen) {
      if (seen == kCdBox) home.pc.user().Answer(testpc::kCdPromptCaption, IDOK);
      if (seen == kRestartBox) home.pc.user().Answer(testpc::kLauncherCaption, IDOK);
    }
    Script(home, c);

    win95::RunResult result;
    try {
      result = home.RunLauncher();
    } catch (const win95::Stuck& stuck) {
      ADD_FAILURE() << stuck.what();
      continue;
    }

    EXPECT_EQ(NetworkSetUpSeen(home), c.seen) << home.pc.screen().Describe();
    EXPECT_EQ(ProgramsAfterTheFirstEvaluation(home), c.programs);
    const auto main = home.Dialogs(testpc::kMainTemplate);
    ASSERT_EQ(main.size(), 1u);
    EXPECT_EQ(main[0].result, c.mainResult);
    // Windows keeps a terminator after the digit written.
    EXPECT_EQ(home.LauncherValue("NARF"), c.stageAfter ? std::optional<std::string>(*c.stageAfter + '\0') : std::nullopt);
    EXPECT_EQ(result.restartedWindows, c.restarts);
    EXPECT_EQ(!home.ResumeEntry().empty(), c.restarts);
    EXPECT_EQ(home.pc.user().Unfinished(), "");
  }
}

// The provider's two files go where the Windows directory says, each only
// when it is missing there, and nowhere when the Windows directory cannot be
// told in its 127 characters; the set-up goes on either way.
TEST(NetworkSequence, TheProviderFilesAreCopiedOnlyIntoAWindowsDirectoryThatFits) {
  const std::string longWindows = "C:\\" + std::string(123, 'W');  // 126 characters: fits
  const std::string tooLongWindows = "C:\\" + std::string(124, 'W');
  struct Case {
    const char* name;
    std::function<void(OfflinePc&)> setUp;
    std::string windows;
    bool copied;
  };
  // Windows' own folders, made as Windows would have them.
  auto windowsAt = [](const std::string& windows) {
    return [windows](OfflinePc& home) {
      home.pc.drives().WriteFile(windows + "\\WIN.INI", "[windows]\r\n");
      home.pc.drives().WriteFile(windows + "\\system\\wsock32.dll", "MZ");
      home.pc.drives().SetWindowsDirectory(windows);
    };
  };
  const Case cases[] = {
      {"copied into the Windows directory", [](OfflinePc&) {}, "C:\\WINDOWS", true},
      {"a Windows directory of 126 characters", windowsAt(longWindows),
       longWindows, true},
      {"a Windows directory of 127 characters: nothing copied",
       windowsAt(tooLongWindows), tooLongWindows, false},
      {"no Windows directory told: nothing copied",
       [](OfflinePc& home) { home.pc.drives().FailWindowsDirectory(); }, "C:\\WINDOWS", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OfflinePc home;
    home.components = 29;
    c.setUp(home);
    home.pc.user().Answer(testpc::kGreetingCaption, IDOK);
    home.GiveUpNetworkSetUp();

    home.RunLauncher();

    EXPECT_EQ(home.pc.drives().Exists(c.windows + "\\instramp.ini"), c.copied);
    EXPECT_EQ(home.pc.drives().Exists(c.windows + "\\system\\rnaph.dll"), c.copied);
    EXPECT_EQ(home.Dialogs(testpc::kSignUpTemplate).size(), 1u) << "the set-up went on to the sign-up offer";
    EXPECT_TRUE(home.MessageBoxes(testpc::kCdPromptCaption).empty());
  }
}

TEST(NetworkSequence, AProviderFileAlreadyThereIsKeptWithoutAskingForTheCd) {
  OfflinePc home;
  home.components = 29;
  home.pc.drives().WriteFile("C:\\WINDOWS\\instramp.ini", "the user's own");
  home.pc.user().Answer(testpc::kGreetingCaption, IDOK);
  home.GiveUpNetworkSetUp();

  home.RunLauncher();

  EXPECT_EQ(home.pc.drives().ReadFile("C:\\WINDOWS\\instramp.ini"), "the user's own");
}

}  // namespace
