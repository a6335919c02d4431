// The whole road of a PC that cannot reach the Internet: from the first
// start, through the dial-up drivers and the restart, to the modem, the
// provider's account, the dial, the second probe and the launch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/offline_pc.h"

namespace {

using testpc::kResumedGreeting;
using testpc::kWelcomeCaption;

struct FreshOfflinePc : testpc::FreshOfflinePc {
  // The command lines of the programs started since the `from`th start.
  std::vector<std::string> CommandLines(size_t from) {
    std::vector<std::string> lines;
    const auto& starts = pc.programs().Starts();
    for (size_t i = from; i < starts.size(); ++i) lines.push_back(starts[i].commandLine.value_or(""));
    return lines;
  }
  // The loads and frees of the common controls.
  std::vector<std::string> CommonControlsCalls() {
    std::vector<std::string> calls;
    for (const win95::LibraryCall& call : pc.libraries().Calls()) {
      if (call.name.find("comctl32") == std::string::npos) continue;
      const bool load = call.kind == win95::LibraryCall::Kind::kLoad;
      calls.push_back((load ? "load " : "free ") + call.name + (call.succeeded ? "" : " (failed)"));
    }
    return calls;
  }
};

TEST(OfflineRoad, FromAFreshPcAcrossTheRestartToTheLaunch) {
  FreshOfflinePc home;

  const win95::RunResult first = home.FirstStart();

  EXPECT_TRUE(first.restartedWindows);
  EXPECT_EQ(home.Seen(), (std::vector<std::string>{
                             kWelcomeCaption,
                             std::string(testpc::kGreetingCaption) + ": " + testpc::kGreetingFirstLine,
                             testpc::kMainDialogCaption,
                             testpc::kSignUpCaption,
                             std::string(testpc::kDriversCaption) + ": " + testpc::kDriversFirstLine,
                             testpc::kMainDialogCaption,
                             std::string(testpc::kCdPromptCaption) + ": " + testpc::kDefaultCdPhrase,
                             std::string(testpc::kLauncherCaption) + ": " + testpc::kRestartText,
                         }));
  EXPECT_EQ(home.CommandLines(0), (std::vector<std::string>{"D:\\plaxium\\pxnetsue.exe -e",
                                                            "D:\\plaxium\\pxnetsue.exe -i 29"}));
  EXPECT_EQ(home.LauncherValue("NARF"), std::string("1", 2));
  EXPECT_EQ(home.LauncherValue("ZORT"), std::string("1", 2));
  EXPECT_EQ(home.ResumeEntry(), testpc::kResumeCommand);
  EXPECT_EQ(home.pc.user().Unfinished(), "");
  const size_t seenBefore = home.Seen().size();
  const size_t startsBefore = home.pc.programs().Starts().size();

  home.AfterTheRestart();
  const std::vector<win95::LogOnCommand> logOn = home.pc.LogOn();

  ASSERT_EQ(logOn.size(), 1u);
  EXPECT_EQ(logOn[0].valueName, testpc::kResumeValue);
  EXPECT_EQ(logOn[0].commandLine, testpc::kResumeCommand);
  EXPECT_TRUE(logOn[0].ran);
  EXPECT_FALSE(logOn[0].result.restartedWindows);
  EXPECT_EQ(logOn[0].result.exitCode, 0);
  const std::vector<std::string> seen = home.Seen();
  EXPECT_EQ(std::vector<std::string>(seen.begin() + static_cast<std::ptrdiff_t>(seenBefore), seen.end()),
            (std::vector<std::string>{
                std::string(kResumedGreeting) + ": " + testpc::kResumedGreetingFirstLine,
                testpc::kMainDialogCaption,
                std::string(testpc::kModemCaption) + ": " + testpc::kModemFirstLine,
                win95::kModemWizardTitle,
                testpc::kConnectCaption,
                testpc::kSetupWindowTitle,
            }));
  EXPECT_EQ(home.CommandLines(startsBefore), (std::vector<std::string>{
                                                 "D:\\plaxium\\pxnetsue.exe -e",
                                                 "C:\\WINDOWS\\CONTROL.EXE MODEM.CPL,,ADD",
                                                 "D:\\plaxium\\PSI\\Psisetup.exe ",
                                                 "D:\\plaxium\\pxnetsue.exe -e",
                                                 "D:\\plaxium\\Setup.exe  PLaxiNow",
                                             }));
  // Every lookup answered within the first second, so no progress dialog
  // showed and neither run loaded the common controls.
  EXPECT_TRUE(home.CommonControlsCalls().empty());
  // The modem the wizard installed, the provider's entry dialled and up.
  EXPECT_TRUE(home.pc.registry().KeyExists(HKEY_LOCAL_MACHINE, std::string(testpc::kModemClassKey) + "\\0000"));
  const auto dials = home.pc.ras().CallsOf(win95::RasCall::Function::kDial);
  ASSERT_EQ(dials.size(), 1u);
  EXPECT_EQ(dials[0].entryName, testpc::kProviderEntry);
  const auto connections = home.pc.ras().Connections();
  ASSERT_EQ(connections.size(), 1u);
  EXPECT_EQ(connections[0].state, RASCS_Connected);
  EXPECT_EQ(home.pc.user().Unfinished(), "");
  EXPECT_EQ(home.LauncherValue("NARF"), std::string("3", 2));
  EXPECT_EQ(home.LauncherValue("ZORT"), std::string(1, '\0'));
  EXPECT_EQ(home.LauncherValue("InstallSuccessful"), std::string("1", 2));
  EXPECT_EQ(home.ResumeEntry(), "");
  EXPECT_TRUE(home.RunOnceNames().empty());
  EXPECT_EQ(home.pc.drives().ReadFile("C:\\WINDOWS\\instramp.ini"), "[Interramp]\r\n");
  EXPECT_EQ(home.pc.drives().ReadFile("C:\\WINDOWS\\system\\rnaph.dll"), "MZ");
  ASSERT_EQ(home.pc.shell().Executions().size(), 1u);
  EXPECT_EQ(home.pc.shell().Executions()[0].file, std::string(testpc::kServiceAddress));
}

TEST(OfflineRoad, WhenTheSecondProbeFailsTooTheUserIsToldAndNothingIsLost) {
  FreshOfflinePc home;
  home.FirstStart();
  // The dial gets through, but the provider's name service answers nothing.
  home.pc.winsock().AnswerLookups(500, win95::kWsaHostNotFound);
  home.AfterTheRestart();
  home.pc.user().Answer(testpc::kLauncherCaption, IDOK);
  const size_t startsBefore = home.pc.programs().Starts().size();

  const std::vector<win95::LogOnCommand> logOn = home.pc.LogOn();

  ASSERT_EQ(logOn.size(), 1u);
  EXPECT_TRUE(logOn[0].ran);
  const auto told = home.MessageBoxes(testpc::kLauncherCaption);
  ASSERT_EQ(told.size(), 2u) << "the restart, then the connection";
  EXPECT_EQ(told[1].text, testpc::kConnectionNotWorkingText);
  EXPECT_EQ(told[1].style, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
  EXPECT_EQ(home.CommandLines(startsBefore), (std::vector<std::string>{
                                                 "D:\\plaxium\\pxnetsue.exe -e",
                                                 "C:\\WINDOWS\\CONTROL.EXE MODEM.CPL,,ADD",
                                                 "D:\\plaxium\\PSI\\Psisetup.exe ",
                                             }));
  EXPECT_TRUE(home.pc.shell().Executions().empty());
  EXPECT_EQ(home.Dialogs(testpc::kMainTemplate).back().result, IDCANCEL);
  // The drivers, the modem and the account stay: the next start goes straight
  // to the connection dialog.
  EXPECT_EQ(home.LauncherValue("NARF"), std::string("0", 2));
  EXPECT_EQ(home.LauncherValue("ZORT"), std::string("1", 2));
  EXPECT_EQ(home.pc.ras().Phonebook().size(), 1u);
  EXPECT_TRUE(home.RunOnceNames().empty());
  EXPECT_EQ(home.pc.user().Unfinished(), "");
}

}  // namespace
