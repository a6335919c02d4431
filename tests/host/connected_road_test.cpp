// The roads of a PC that is already online: the first run from the welcome
// dialog to the launch, the browser's installation across the restart it
// makes, and a later run of an installed service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "res/resource.h"
#include "support/online_pc.h"

namespace {

using testpc::OnlinePc;


// An address of the service that PLAXINOW.INI names, not the built-in one.
constexpr const char kConfiguredAddress[] = "http://play.plaxium.com/welcome/";

// The evaluation program's start whose command line ends with `arguments`.
bool IsEvaluation(const win95::ProcessStart& start, const std::string& arguments) {
  return start.commandLine == std::string("D:\\plaxium\\pxnetsue.exe ") + arguments;
}

// The first run on a PC that is already online, as its user meets it: the
// welcome dialog (no welcome choice stored yet), the stage 0 greeting, the
// probe's progress, the evaluation and the installation of the missing
// component 16 with the CD asked back, the service's setup and its window,
// and the launch of the address that PLAXINOW.INI names.
TEST(ConnectedRoad, FromTheWelcomeDialogToTheConfiguredAddress) {
  OnlinePc home;
  home.pc.registry().DeleteValue(HKEY_LOCAL_MACHINE, testpc::kLauncherKey, "ZORT");
  home.components = 13;
  home.WriteConfig(std::string("[PLAXINOW]\r\nMODE=WEB_LAUNCH\r\nPARAM=") + kConfiguredAddress + "\r\n");
  home.pc.winsock().AnswerLookups(2500, 0);
  home.pc.user().OnDialog(testpc::kWelcomeCaption).Tick(IDC_DONT_SHOW).Click(IDOK);
  home.pc.user().Answer(testpc::kGreetingCaption, IDOK);
  home.pc.user().Answer(testpc::kCdPromptCaption, IDOK);

  const win95::RunResult result = home.RunLauncher();
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_FALSE(result.restartedWindows);
  EXPECT_EQ(home.pc.user().Unfinished(), "");

  // What the user saw: the welcome dialog, then the stage 0 greeting over
  // the hidden main dialog, the probe's progress for its two seconds, and
  // the CD asked back once component 16 was installed.
  const auto welcome = home.Dialogs(testpc::kWelcomeTemplate);
  ASSERT_EQ(welcome.size(), 1u);
  EXPECT_EQ(welcome[0].caption, testpc::kWelcomeCaption);
  const auto& boxes = home.pc.screen().messageBoxes();
  ASSERT_EQ(boxes.size(), 2u) << home.pc.screen().Describe();
  EXPECT_EQ(boxes[0].caption, testpc::kGreetingCaption);
  EXPECT_TRUE(welcome[0].ended);
  EXPECT_GE(boxes[0].shownAt, welcome[0].endedAt);
  EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_OKCANCEL));
  EXPECT_EQ(boxes[0].ownerCaption, testpc::kMainDialogCaption);
  EXPECT_EQ(boxes[0].text.rfind(testpc::kGreetingFirstLine, 0), 0u);
  EXPECT_EQ(boxes[1].caption, testpc::kCdPromptCaption);
  const auto probeDialogs = home.Dialogs(testpc::kProbeTemplate);
  ASSERT_EQ(probeDialogs.size(), 1u);
  EXPECT_EQ(probeDialogs[0].caption, testpc::kProbeCaption);
  EXPECT_GT(probeDialogs[0].shownAt, boxes[0].answeredAt);
  EXPECT_TRUE(probeDialogs[0].ended);
  ASSERT_EQ(home.Dialogs(testpc::kMainTemplate).size(), 1u);

  // The programs, in order: the evaluation, the installation of component
  // 16, the CD prompt, then the service's setup.
  const auto& starts = home.pc.programs().Starts();
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_TRUE(IsEvaluation(starts[0], "-e")) << starts[0].commandLine.value_or("");
  EXPECT_EQ(starts[0].showWindow, SW_HIDE);
  EXPECT_GT(starts[0].startedAt, probeDialogs[0].shownAt);
  EXPECT_TRUE(IsEvaluation(starts[1], "-i 16")) << starts[1].commandLine.value_or("");
  EXPECT_EQ(starts[1].showWindow, SW_HIDE);
  EXPECT_GT(boxes[1].shownAt, starts[1].startedAt);
  EXPECT_EQ(starts[2].commandLine, std::string("D:\\plaxium\\Setup.exe  PLaxiNow"));
  EXPECT_EQ(starts[2].showWindow, SW_HIDE);
  EXPECT_GE(starts[2].startedAt, boxes[1].answeredAt);

  // The setup's window came and went before the launch.
  std::vector<win95::VisibilityRecord> setupWindow;
  for (const auto& record : home.pc.screen().visibility()) {
    if (record.caption == testpc::kSetupWindowTitle) setupWindow.push_back(record);
  }
  ASSERT_EQ(setupWindow.size(), 2u);
  EXPECT_TRUE(setupWindow[0].visible);
  EXPECT_FALSE(setupWindow[1].visible);

  // The address PLAXINOW.INI names was opened by the shell once the setup's
  // window had gone, and the outcome recorded.
  const auto& opened = home.pc.shell().Executions();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].verb, std::string("open"));
  EXPECT_EQ(opened[0].file, std::string(kConfiguredAddress));
  EXPECT_FALSE(opened[0].parameters.has_value());
  EXPECT_FALSE(opened[0].directory.has_value());
  EXPECT_EQ(opened[0].showCommand, SW_SHOWNORMAL);
  EXPECT_EQ(opened[0].owner, nullptr);
  EXPECT_GE(opened[0].at, setupWindow[1].at);
  EXPECT_EQ(home.LauncherValue("NARF"), std::string("3", 2));
  EXPECT_EQ(home.LauncherValue("TROZ"), std::string(1, '\0'));
  EXPECT_EQ(home.LauncherValue("POIT"), std::string(1, '\0'));
  EXPECT_EQ(home.LauncherValue("ZORT"), std::string(1, '\0')) << "the setup shows the welcome dialog again";
  EXPECT_EQ(home.LauncherValue("InstallSuccessful"), std::string("1", 2));
  EXPECT_EQ(home.AutoRunPolicy(), std::string("\x95\x00\x00\x00", 4));
  const auto autoDial = home.pc.registry().GetValue(
      HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings", "EnableAutoDial");
  ASSERT_TRUE(autoDial.has_value());
  EXPECT_EQ(std::string(autoDial->data.begin(), autoDial->data.end()), std::string(4, '\0'));

  // Winsock (for the probe), the common controls (for its progress dialog)
  // and the shell (for the launch) were loaded from the system directory by
  // their full paths, and let go again.
  std::vector<std::string> loads;
  for (const win95::LibraryCall& call : home.pc.libraries().Calls()) {
    if (call.kind == win95::LibraryCall::Kind::kLoad) loads.push_back(call.name);
  }
  EXPECT_EQ(loads, (std::vector<std::string>{"C:\\WINDOWS\\SYSTEM\\wsock32.dll", "C:\\WINDOWS\\SYSTEM\\comctl32.dll",
                                              "C:\\WINDOWS\\SYSTEM\\shell32.dll"}));
  EXPECT_EQ(home.pc.libraries().ReferenceCount("comctl32.dll"), 0);
  EXPECT_EQ(home.pc.libraries().ReferenceCount("shell32.dll"), 0);
  EXPECT_EQ(home.pc.libraries().ReferenceCount("wsock32.dll"), 0);
  ASSERT_EQ(home.pc.winsock().Lookups().size(), 1u);
  EXPECT_EQ(home.pc.winsock().Lookups()[0].hostName, "www.plaxium.com");
}

// The browser's installer restarts Windows while the launcher waits for it.
// The stage, the welcome choice and the resume entry were written before;
// the main dialog made sure of its CD before it let Windows go down; the
// log-on starts the launcher again, which greets the user for stage 2 and
// goes on to the setup and the launch.
TEST(ConnectedRoad, TheBrowserRoadAcrossTheInstallersRestart) {
  OnlinePc home;
  home.pc.registry().DeleteValue(HKEY_LOCAL_MACHINE, testpc::kLauncherKey, "ZORT");
  home.RemoveBrowser();
  testpc::BrowserInstallerRun installer;
  installer.restartAfterMs = 15000;
  installer.takesOutTheCd = true;
  home.InstallBrowserInstaller(installer);
  home.pc.user().OnDialog(testpc::kWelcomeCaption).Click(IDOK);
  home.pc.user().Answer(testpc::kGreetingCaption, IDOK);
  home.pc.user().Answer(testpc::kInstallBrowserCaption, IDOK);
  home.pc.user().Answer(testpc::kCdPromptCaption, IDOK).After(3000).Doing([&home] { home.pc.drives().PutInDisc('D'); });

  const win95::RunResult first = home.RunLauncher();

  EXPECT_TRUE(first.restartedWindows);
  EXPECT_EQ(home.pc.session().Restarts(), 1);
  EXPECT_TRUE(home.pc.session().ExitRequests().empty()) << "the installer restarted Windows, not the launcher";
  const auto started = home.StartsOf("msie20.exe");
  ASSERT_EQ(started.size(), 1u);
  const auto prompts = home.MessageBoxes(testpc::kCdPromptCaption);
  ASSERT_EQ(prompts.size(), 1u) << "the launcher's CD asked back as Windows was about to go down";
  EXPECT_GE(prompts[0].shownAt, started[0].startedAt + 15000);
  EXPECT_EQ(home.LauncherValue("NARF"), std::string("2", 2));
  EXPECT_EQ(home.LauncherValue("ZORT"), std::string("1", 2));
  EXPECT_EQ(home.RunOnceNames(), std::vector<std::string>{testpc::kResumeValue});
  EXPECT_EQ(home.setupRuns, 0);
  EXPECT_TRUE(home.pc.shell().Executions().empty());

  home.pc.user().Answer(testpc::kStage2Greeting, IDOK);
  const std::vector<win95::LogOnCommand> resumed = home.pc.LogOn();

  ASSERT_EQ(resumed.size(), 1u);
  EXPECT_EQ(resumed[0].commandLine, testpc::kResumeCommand);
  EXPECT_TRUE(resumed[0].ran);
  EXPECT_FALSE(resumed[0].result.restartedWindows);
  EXPECT_EQ(home.pc.user().Unfinished(), "");
  EXPECT_EQ(home.Dialogs(testpc::kWelcomeTemplate).size(), 1u) << "no welcome dialog after the restart";
  EXPECT_EQ(home.MessageBoxes(testpc::kStage2Greeting).size(), 1u);
  EXPECT_EQ(home.MessageBoxes(testpc::kInstallBrowserCaption).size(), 1u)
      << "the browser installed is not offered again";
  EXPECT_EQ(home.browserInstallerRuns, 1);
  EXPECT_EQ(home.setupRuns, 1);
  ASSERT_EQ(home.pc.shell().Executions().size(), 1u);
  EXPECT_EQ(home.pc.shell().Executions()[0].file, std::string(testpc::kServiceAddress));
  EXPECT_EQ(home.LauncherValue("NARF"), std::string("3", 2));
  EXPECT_TRUE(home.RunOnceNames().empty());
}

TEST(ConnectedRoad, ServiceAlreadyInstalledLaunchesTheConfiguredTarget) {
  OnlinePc home;
  home.InstallProduct();
  home.WriteConfig("[PLAXINOW]\r\nMODE=PXI_LAUNCH\r\nPARAM=D:\\plaxium\\NewAccnt.pxi\r\n");
  home.pc.user().Answer(testpc::kGreetingCaption, IDOK);

  home.RunLauncher();

  EXPECT_EQ(home.setupRuns, 0);
  ASSERT_EQ(home.pc.shell().Executions().size(), 1u);
  EXPECT_EQ(home.pc.shell().Executions()[0].file, std::string("D:\\plaxium\\NewAccnt.pxi"));
  // The configuration file never sets the launch kind: a web address.
  EXPECT_EQ(home.LauncherValue("NARF"), std::string("3", 2));
}

}  // namespace
