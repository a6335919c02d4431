// The steps after a successful probe: the evaluation program and component
// 16, the browser offer, the service's setup and the record of the outcome.
#include <gtest/gtest.h>

#include <string>

#include "support/online_pc.h"
#include "win95/faults.h"

namespace {

using testpc::OnlinePc;

constexpr const char kRunOnceKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";

// An online PC whose user passes the greeting.
struct GreetedPc : OnlinePc {
  GreetedPc() { pc.user().Answer(testpc::kGreetingCaption, IDOK); }
};

TEST(InstallSequence, ComponentSixteenIsInstalledWhenMissing) {
  const struct {
    int components;
    bool installs;
  } cases[] = {{29, false}, {13, true}};
  for (const auto& c : cases) {
    GreetedPc home;
    home.components = c.components;
    if (c.installs) home.pc.user().Answer(testpc::kCdPromptCaption, IDOK);

    home.RunLauncher();

    ASSERT_EQ(home.evaluationCommands.size(), c.installs ? 2u : 1u) << c.components;
    EXPECT_EQ(home.evaluationCommands[0], "D:\\plaxium\\pxnetsue.exe -e");
    if (c.installs) {
      EXPECT_EQ(home.evaluationCommands[1], "D:\\plaxium\\pxnetsue.exe -i 16");
    }
    // After the installation the user is asked once for the CD, even though
    // it is in the drive.
    EXPECT_EQ(home.MessageBoxes(testpc::kCdPromptCaption).size(), c.installs ? 1u : 0u) << c.components;
    EXPECT_EQ(home.setupRuns, 1);
  }
}

TEST(InstallSequence, AnEvaluationThatCannotRunCountsAsEveryComponentPresent) {
  GreetedPc home;
  home.pc.programs().FailNextStarts("D:\\plaxium\\pxnetsue.exe", 1);
  home.pc.user().Answer(testpc::kRunnerErrorCaption, IDCANCEL);

  home.RunLauncher();

  const auto told = home.MessageBoxes(testpc::kRunnerErrorCaption);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].text, "Unable to run Plaxium network evaluation program (pxnetsue.exe)");
  EXPECT_EQ(told[0].ownerCaption, testpc::kMainDialogCaption);
  EXPECT_TRUE(home.MessageBoxes(testpc::kCdPromptCaption).empty());
  EXPECT_EQ(home.setupRuns, 1);
}

struct BrowserCase {
  const char* name;
  std::function<void(OnlinePc&)> setUp;
  const char* offer;  // caption of the offer; null: none
};

TEST(InstallSequence, TheBrowserFoundDecidesTheOffer) {
  constexpr const char kNetscapeKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\NETSCAPE.EXE";
  const auto netscape = [&](const char* path, const char* htmlClass) {
    return [=](OnlinePc& home) {
      home.RemoveBrowser();
      home.pc.drives().WriteFile("C:\\NAVIGATOR\\NETSCAPE.EXE", "MZ");
      home.pc.registry().SetString(HKEY_LOCAL_MACHINE, kNetscapeKey, "", path);
      home.pc.registry().SetString(HKEY_CLASSES_ROOT, ".html", "", htmlClass);
    };
  };
  const auto explorer = [](const char* version) {
    return [=](OnlinePc& home) { home.SetExplorerVersion(version); };
  };
  const BrowserCase cases[] = {
      {"Netscape registered", netscape("C:\\NAVIGATOR\\NETSCAPE.EXE", "netscapemarkup"), nullptr},
      // Netscape is looked for first: an old Internet Explorer beside it is not offered an upgrade.
      {"Netscape registered beside Internet Explorer 1.0",
       [&](OnlinePc& home) {
         netscape("C:\\NAVIGATOR\\NETSCAPE.EXE", "NetscapeMarkup")(home);
         home.SetExplorerVersion("100");
       },
       nullptr},
      {"Netscape path quoted", netscape("\"C:\\NAVIGATOR\\NETSCAPE.EXE\"", "NetscapeMarkup"),
       testpc::kInstallBrowserCaption},
      {"Netscape not registered for .html", netscape("C:\\NAVIGATOR\\NETSCAPE.EXE", "htmlfile"),
       testpc::kInstallBrowserCaption},
      {"Netscape's program gone", netscape("C:\\GONE\\NETSCAPE.EXE", "NetscapeMarkup"), testpc::kInstallBrowserCaption},
      {"no browser", [](OnlinePc& home) { home.RemoveBrowser(); }, testpc::kInstallBrowserCaption},
      {"IVer 99", explorer("99"), nullptr},
      {"IVer 100", explorer("100"), testpc::kUpgradeBrowserCaption},
      {"IVer 101", explorer("101"), testpc::kUpgradeBrowserCaption},
      {"IVer 102", explorer("102"), nullptr},
      {"IVer 103", explorer("103"), nullptr},
      {"IVer 1020", explorer("1020"), nullptr},
      {"IVer empty", explorer(""), testpc::kUpgradeBrowserCaption},
  };
  for (const BrowserCase& c : cases) {
    SCOPED_TRACE(c.name);
    GreetedPc home;
    c.setUp(home);
    if (c.offer != nullptr) home.pc.user().Answer(c.offer, IDCANCEL);

    home.RunLauncher();

    const auto offered = home.pc.screen().messageBoxes();
    size_t offers = 0;
    for (const auto& box : offered) {
      if (box.caption == testpc::kInstallBrowserCaption || box.caption == testpc::kUpgradeBrowserCaption) {
        ++offers;
        EXPECT_EQ(box.caption, c.offer);
        EXPECT_EQ(box.style, static_cast<UINT>(MB_OKCANCEL | MB_ICONQUESTION));
      }
    }
    EXPECT_EQ(offers, c.offer != nullptr ? 1u : 0u);
    EXPECT_EQ(home.setupRuns, c.offer != nullptr ? 0 : 1);
  }
}

TEST(InstallSequence, SkipBrowserMeansNoOffer) {
  GreetedPc home;
  home.RemoveBrowser();
  home.WriteConfig(std::string("[PLAXINOW]\r\nMODE=WEB_LAUNCH\r\nPARAM=") + testpc::kServiceAddress +
                   "\r\nSKIPBROWSER=1\r\n");

  home.RunLauncher();

  EXPECT_EQ(home.setupRuns, 1);
  EXPECT_EQ(home.pc.shell().Executions().size(), 1u);
}

// An offer that could not be shown (the message box failed) is no consent:
// it stops as a cancel does.
TEST(InstallSequence, ACancelledBrowserOfferEndsWithNothingWritten) {
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "cancelled" : "the offer could not be shown");
    GreetedPc home;
    home.RemoveBrowser();
    home.InstallBrowserInstaller();
    if (shown) {
      home.pc.user().Answer(testpc::kInstallBrowserCaption, IDCANCEL);
    } else {
      home.pc.faults().FailCall(win95::Fault::kMessageBox, 2);
    }

    home.RunLauncher();

    EXPECT_EQ(home.Dialogs(testpc::kMainTemplate)[0].result, IDCANCEL);
    EXPECT_FALSE(home.LauncherValue("NARF").has_value());
    EXPECT_EQ(home.LauncherValue("ZORT"), std::string("1", 2));
    EXPECT_TRUE(home.pc.registry().ValueNames(HKEY_CURRENT_USER, kRunOnceKey).empty());
    EXPECT_EQ(home.browserInstallerRuns, 0);
    EXPECT_EQ(home.setupRuns, 0);
    EXPECT_TRUE(home.pc.shell().Executions().empty());
  }
}

TEST(InstallSequence, AnAcceptedBrowserOfferWritesTheResumeStateThenGoesOn) {
  GreetedPc home;
  home.SetExplorerVersion("100");
  home.InstallBrowserInstaller();
  home.pc.user().Answer(testpc::kUpgradeBrowserCaption, IDOK);

  home.RunLauncher();

  EXPECT_EQ(home.browserInstallerRuns, 1);
  const auto installer = home.StartsOf("msie20.exe");
  ASSERT_EQ(installer.size(), 1u);
  EXPECT_EQ(installer[0].commandLine, std::string("D:\\plaxium\\MSIE\\msie20.exe "));
  EXPECT_EQ(installer[0].showWindow, SW_SHOW);
  EXPECT_EQ(home.consoleHandlersDuringInstaller, 1u);
  EXPECT_EQ(home.pc.system().ConsoleHandlerCount(), 0u);

  // Stage 2 first, then the welcome choice, then the resume command.
  std::vector<std::string> order;
  for (const auto& write : home.pc.registry().Writes()) {
    if (write.name == "NARF" || write.name == "ZORT" || write.name == "PLaxiNow") {
      order.push_back(write.name + "=" + std::string(write.data.begin(), write.data.end()));
    }
  }
  ASSERT_GE(order.size(), 3u);
  EXPECT_EQ(order[0], "NARF=2");
  EXPECT_EQ(order[1], std::string("ZORT=1") + '\0');
  EXPECT_EQ(order[2], std::string("PLaxiNow=C:\\PLAXINOW\\PlaxiNow.exe \"C:\\PLAXINOW\\PlaxiNow.exe\"") + '\0');
  // The installer came back without a restart: the same pass goes on to the
  // setup and the record; the resume command stays for the next log-on.
  EXPECT_EQ(home.setupRuns, 1);
  EXPECT_EQ(home.LauncherValue("NARF"), std::string("3", 2));
  EXPECT_EQ(home.pc.registry().ValueNames(HKEY_CURRENT_USER, kRunOnceKey).size(), 1u);
}

TEST(InstallSequence, TheResumeCommandIsNeverCutShort) {
  const std::string folder = "C:\\Program Files\\Plaxium Games\\" + std::string(150, 'L');
  const struct {
    const char* name;
    std::string launcher;
    std::string commandLine;
    std::string resume;
  } cases[] = {
      {"quoted for a path with spaces", "C:\\Program Files\\Plaxium\\PlaxiNow.exe",
       "\"C:\\Program Files\\Plaxium\\PlaxiNow.exe\"",
       "\"C:\\Program Files\\Plaxium\\PlaxiNow.exe\" \"C:\\Program Files\\Plaxium\\PlaxiNow.exe\""},
      {"the path alone when both do not fit", folder + "\\PlaxiNow.exe", "\"" + folder + "\\PlaxiNow.exe\"",
       "\"" + folder + "\\PlaxiNow.exe\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GreetedPc home;
    home.PlaceLauncher(c.launcher);
    home.WriteConfig(std::string("[PLAXINOW]\r\nMODE=WEB_LAUNCH\r\nPARAM=") + testpc::kServiceAddress + "\r\n");
    home.RemoveBrowser();
    home.InstallBrowserInstaller();
    home.pc.user().Answer(testpc::kInstallBrowserCaption, IDOK);

    home.pc.Run(testpc::LauncherImage(), c.launcher, c.commandLine);

    const auto resume = home.pc.registry().GetValue(HKEY_CURRENT_USER, kRunOnceKey, "PLaxiNow");
    ASSERT_TRUE(resume.has_value());
    EXPECT_EQ(std::string(resume->data.begin(), resume->data.end()), c.resume + '\0');
  }
}

// A spaced launcher path of 258 characters: quoted, not even the path fits
// the resume command. The installer would restart Windows without the
// launcher coming back, so the step stops as a cancel does, and says why.
TEST(InstallSequence, WithoutRoomForTheResumeCommandTheBrowserStepStops) {
  const std::string launcher = "C:\\Program Files\\" + std::string(258 - 30, 'L') + "\\PlaxiNow.exe";
  ASSERT_EQ(launcher.size(), 258u);
  GreetedPc home;
  home.PlaceLauncher(launcher);
  home.WriteConfig(std::string("[PLAXINOW]\r\nMODE=WEB_LAUNCH\r\nPARAM=") + testpc::kServiceAddress + "\r\n");
  home.RemoveBrowser();
  home.InstallBrowserInstaller();
  home.pc.user().Answer(testpc::kInstallBrowserCaption, IDOK);
  home.pc.user().Answer(testpc::kLauncherCaption, IDOK);

  home.pc.Run(testpc::LauncherImage(), launcher, "\"" + launcher + "\"");

  const auto told = home.MessageBoxes(testpc::kLauncherCaption);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].text.rfind("The Plaxium installation cannot go on from this folder", 0), 0u);
  EXPECT_EQ(told[0].style, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
  EXPECT_EQ(home.browserInstallerRuns, 0);
  EXPECT_FALSE(home.LauncherValue("NARF").has_value());
  EXPECT_TRUE(home.pc.registry().ValueNames(HKEY_CURRENT_USER, kRunOnceKey).empty());
  EXPECT_EQ(home.setupRuns, 0);
  EXPECT_EQ(home.Dialogs(testpc::kMainTemplate)[0].result, IDCANCEL);
}

TEST(InstallSequence, TheOutcomeIsRecordedWhateverTheSetupReports) {
  GreetedPc home;
  testpc::SetupRun failing;
  failing.succeeds = false;
  home.InstallSetupProgram(failing);
  home.SetLauncherValue("POIT", "PXI_LAUNCH D:\\plaxium\\NewAccnt.pxi");
  home.SetLauncherValue("TROZ", std::string("Insert the CD", 14));

  home.RunLauncher();

  EXPECT_TRUE(home.pc.shell().Executions().empty());
  EXPECT_EQ(home.LauncherValue("InstallSuccessful"), std::string("0", 2));
  EXPECT_EQ(home.LauncherValue("NARF"), std::string("0", 2));  // a launch document was the target
  EXPECT_EQ(home.LauncherValue("POIT"), std::string(1, '\0'));
  EXPECT_EQ(home.LauncherValue("TROZ"), std::string(1, '\0'));
}

// A PARAM too long for the launch target is refused, as at start-up, and the
// service's address is launched instead of a cut one.
TEST(InstallSequence, AfterTheSetupTheConfiguredTargetIsLaunchedAsAWebAddress) {
  const std::string fits = "http://www.plaxium.com/" + std::string(259 - 23, 'a');
  const std::string tooLong = "http://www.plaxium.com/" + std::string(300 - 23, 'a');
  const struct {
    const char* name;
    std::string config;  // empty: no configuration file
    std::string launched;
  } cases[] = {
      {"no configuration file", "", testpc::kServiceAddress},
      {"PARAM names a document", "[PLAXINOW]\r\nMODE=PXI_LAUNCH\r\nPARAM=D:\\plaxium\\NewAccnt.pxi\r\n",
       "D:\\plaxium\\NewAccnt.pxi"},
      {"PARAM of 259 characters", "[PLAXINOW]\r\nMODE=WEB_LAUNCH\r\nPARAM=" + fits + "\r\n", fits},
      {"PARAM of 300 characters", "[PLAXINOW]\r\nMODE=WEB_LAUNCH\r\nPARAM=" + tooLong + "\r\n", testpc::kServiceAddress},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GreetedPc home;
    home.pc.drives().RemoveFile("C:\\PLAXINOW\\PLAXINOW.INI");
    if (!c.config.empty()) home.WriteConfig(c.config);

    home.RunLauncher();

    ASSERT_EQ(home.pc.shell().Executions().size(), 1u);
    EXPECT_EQ(home.pc.shell().Executions()[0].file, c.launched);
    EXPECT_EQ(home.LauncherValue("NARF"), std::string("3", 2));
  }
}

}  // namespace
