// The first run on a PC that is already online: greeting, probe, evaluation,
// the service's setup, and the launch of the service's web address.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/online_pc.h"

namespace {

using testpc::OnlinePc;

constexpr int kMainTemplate = 102;

TEST(ConnectedRoad, FromTheGreetingToTheLaunch) {
  OnlinePc home;
  home.pc.winsock().AnswerLookups(2500, 0);
  home.pc.user().Answer(testpc::kGreetingCaption, IDOK);

  const win95::RunResult result = home.RunLauncher();
  EXPECT_EQ(result.exitCode, 0);

  // What the user saw: the stage 0 greeting over the hidden main dialog, the
  // probe's progress for its two seconds, and no other message.
  const auto& boxes = home.pc.screen().messageBoxes();
  ASSERT_EQ(boxes.size(), 1u) << home.pc.screen().Describe();
  EXPECT_EQ(boxes[0].caption, testpc::kGreetingCaption);
  EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_OKCANCEL));
  EXPECT_EQ(boxes[0].ownerCaption, "Plaxium Installation");
  EXPECT_EQ(boxes[0].text.rfind("Welcome to Plaxium, the place for fast multiplayer games over the Internet.", 0), 0u);
  const auto probeDialogs = home.Dialogs(testpc::kProbeTemplate);
  ASSERT_EQ(probeDialogs.size(), 1u);
  EXPECT_EQ(probeDialogs[0].caption, testpc::kProbeCaption);
  EXPECT_GT(probeDialogs[0].shownAt, boxes[0].answeredAt);
  EXPECT_TRUE(probeDialogs[0].ended);
  ASSERT_EQ(home.Dialogs(kMainTemplate).size(), 1u);

  // The programs, in order: the evaluation, then the service's setup.
  const auto& starts = home.pc.programs().Starts();
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0].commandLine, std::string("D:\\plaxium\\pxnetsue.exe -e"));
  EXPECT_EQ(starts[0].showWindow, SW_HIDE);
  EXPECT_EQ(starts[1].commandLine, std::string("D:\\plaxium\\Setup.exe  PLaxiNow"));
  EXPECT_EQ(starts[1].showWindow, SW_HIDE);
  EXPECT_GT(starts[0].startedAt, probeDialogs[0].shownAt);

  // The service's web address was opened by the shell, the outcome recorded.
  const auto& opened = home.pc.shell().Executions();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].verb, std::string("open"));
  EXPECT_EQ(opened[0].file, std::string(testpc::kServiceAddress));
  EXPECT_FALSE(opened[0].parameters.has_value());
  EXPECT_FALSE(opened[0].directory.has_value());
  EXPECT_EQ(opened[0].showCommand, SW_SHOWNORMAL);
  EXPECT_EQ(opened[0].owner, nullptr);
  EXPECT_EQ(home.LauncherValue("NARF"), std::string("3", 2));
  EXPECT_EQ(home.LauncherValue("TROZ"), std::string(1, '\0'));
  EXPECT_EQ(home.LauncherValue("POIT"), std::string(1, '\0'));
  EXPECT_EQ(home.LauncherValue("ZORT"), std::string(1, '\0'));
  EXPECT_EQ(home.LauncherValue("InstallSuccessful"), std::string("1", 2));
  EXPECT_EQ(home.AutoRunPolicy(), std::string("\x95\x00\x00\x00", 4));
  const auto autoDial = home.pc.registry().GetValue(
      HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings", "EnableAutoDial");
  ASSERT_TRUE(autoDial.has_value());
  EXPECT_EQ(std::string(autoDial->data.begin(), autoDial->data.end()), std::string(4, '\0'));

  // The common controls and Winsock were loaded from the system directory
  // by their full paths, and let go again.
  std::vector<std::string> loads;
  for (const win95::LibraryCall& call : home.pc.libraries().Calls()) {
    if (call.kind == win95::LibraryCall::Kind::kLoad) loads.push_back(call.name);
  }
  EXPECT_EQ(loads, (std::vector<std::string>{"C:\\WINDOWS\\SYSTEM\\comctl32.dll", "C:\\WINDOWS\\SYSTEM\\wsock32.dll"}));
  EXPECT_EQ(home.pc.libraries().ReferenceCount("comctl32.dll"), 0);
  EXPECT_EQ(home.pc.libraries().ReferenceCount("wsock32.dll"), 0);
  ASSERT_EQ(home.pc.winsock().Lookups().size(), 1u);
  EXPECT_EQ(home.pc.winsock().Lookups()[0].hostName, "www.plaxium.com");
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
