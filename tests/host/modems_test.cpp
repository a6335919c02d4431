// The modems the launcher finds in the modem class key, and the control
// panel's modem wizard it runs and waits for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "netdetect/modems.h"
#include "support/answering_window.h"
#include "support/launcher_pc.h"
#include "support/uptime.h"
#include "win95/clock.h"

namespace {

using testpc::LauncherPc;

struct Subkey {
  std::string name;
  std::string model;  // empty: no "Model" value
  bool reset;
};

TEST(Modems, TheCountTakesUsableModemsOnly) {
  struct Case {
    const char* name;
    std::vector<Subkey> subkeys;
    int count;
    std::vector<std::string> found;  // the "Found" diagnostics
  };
  const Case cases[] = {
      {"a modem and a serial cable", {{"0000", "Sportster 28800", true}, {"0001", "Serial cable on COM1", true}}, 1,
       {"Found0000   Sportster 28800"}},
      {"a model shorter than the cable's name, matching its start", {{"0000", "Serial cab", true}}, 1,
       {"Found0000   Serial cab"}},
      {"the cable's name in other letter case", {{"0000", "serial cable on COM2", true}}, 1,
       {"Found0000   serial cable on COM2"}},
      {"no Reset value", {{"0000", "Sportster 28800", false}}, 0, {}},
      {"no Model value", {{"0000", "", true}}, 0, {}},
      {"a model of 254 characters fills the buffer", {{"0000", std::string(254, 'm'), true}}, 1,
       {"Found0000   " + std::string(254, 'm')}},
      {"a model of 255 characters does not fit", {{"0000", std::string(255, 'm'), true}}, 0, {}},
      {"a subkey name of 19 characters fits", {{"0000000000000000019", "Sportster 28800", true}}, 1,
       {"Found0000000000000000019   Sportster 28800"}},
      {"a subkey name of 20 characters ends the enumeration there",
       {{"0000", "Sportster 28800", true}, {"00010000000000000020", "Courier V.34", true},
        {"0002", "Courier V.34", true}},
       1, {"Found0000   Sportster 28800"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LauncherPc home;
    for (const Subkey& subkey : c.subkeys) {
      const std::string key = std::string(testpc::kModemClassKey) + "\\" + subkey.name;
      if (!subkey.model.empty()) home.pc.registry().SetString(HKEY_LOCAL_MACHINE, key, "Model", subkey.model);
      if (subkey.reset) home.pc.registry().SetString(HKEY_LOCAL_MACHINE, key, "Reset", "ATZ\r");
    }
    int count = -1;
    testpc::RunInLauncherProcess(home.pc, home.launcherPath, [&count] { count = CountInstalledModems(); });
    EXPECT_EQ(count, c.count);
    std::vector<std::string> expected = {"Asserting UMIMODEM database information..."};
    expected.insert(expected.end(), c.found.begin(), c.found.end());
    EXPECT_EQ(home.pc.system().DebugOutput(), expected);
  }
}

TEST(Modems, APcWithoutTheModemClassKeyHasNone) {
  LauncherPc home;
  int count = -1;
  testpc::RunInLauncherProcess(home.pc, home.launcherPath, [&count] { count = CountInstalledModems(); });
  EXPECT_EQ(count, 0);
  EXPECT_EQ(home.pc.system().DebugOutput(),
            (std::vector<std::string>{"Asserting UMIMODEM database information...", "Couldn't open Modem subkey"}));
}

TEST(Modems, TheWizardIsWaitedForThroughTheProcessThatShowsIt) {
  struct Case {
    const char* name;
    bool controlPanel;
    std::string place;
    win95::ModemWizardPlay play;
    int result;
    DWORD lastsAtLeast;
    DWORD lastsAtMost;
    DWORD startTicks = 0;  // the PC's tick count as the test starts
  };
  win95::ModemWizardPlay closedAtOnce;
  closedAtOnce.showAfterMs = 1000;
  closedAtOnce.closeAfterMs = 500;
  win95::ModemWizardPlay usedForAMinute;
  usedForAMinute.showAfterMs = 2000;
  usedForAMinute.closeAfterMs = 60000;
  win95::ModemWizardPlay neverShown;
  neverShown.shows = false;
  win95::ModemWizardPlay otherLanguage;
  otherLanguage.title = "Neues Modem installieren";
  otherLanguage.closeAfterMs.reset();
  // The search for the window gives up after 30 s, sleeping between looks.
  const Case cases[] = {
      {"closed at once", true, testpc::kControlPanelPath, closedAtOnce, 1, 1500, 1700},
      {"used for a minute", true, testpc::kControlPanelPath, usedForAMinute, 1, 62000, 62200},
      {"in the system directory, as Wine keeps it", true, "C:\\WINDOWS\\SYSTEM\\CONTROL.EXE", closedAtOnce, 1, 1500,
       1700},
      {"never shown", true, testpc::kControlPanelPath, neverShown, 1, 30000, 30200},
      {"never shown, on a PC up 49.7 days whose tick count wraps during the search", true, testpc::kControlPanelPath,
       neverShown, 1, 30000, 30200, testpc::WrapsAfter(1000)},
      {"shown under another title", true, testpc::kControlPanelPath, otherLanguage, 1, 30000, 30200},
      {"no control panel", false, "", closedAtOnce, 0, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LauncherPc home;
    home.pc.clock().StartAt(c.startTicks);
    if (c.controlPanel) home.InstallControlPanel(c.play, c.place);
    int result = -1;
    DWORD took = 0;
    testpc::RunInLauncherProcess(home.pc, home.launcherPath, [&] {
      const DWORD start = GetTickCount();
      result = RunModemWizard();
      took = GetTickCount() - start;
      EXPECT_EQ(home.pc.programs().OpenHandleCount(), 0u) << "every handle closed";
    });
    EXPECT_EQ(result, c.result);
    EXPECT_GE(took, c.lastsAtLeast);
    EXPECT_LE(took, c.lastsAtMost);
    EXPECT_EQ(home.pc.system().DebugOutput(), std::vector<std::string>{"Adding new modem to system"});
    if (!c.controlPanel) {
      EXPECT_TRUE(home.pc.controlPanel().CommandLines().empty());
      continue;
    }
    EXPECT_EQ(home.pc.controlPanel().CommandLines(), std::vector<std::string>{c.place + " MODEM.CPL,,ADD"});
    const win95::ProcessStart& start = home.pc.programs().Starts().at(0);
    EXPECT_FALSE(start.applicationName.has_value());
    EXPECT_EQ(start.creationFlags, static_cast<DWORD>(NORMAL_PRIORITY_CLASS));
    EXPECT_EQ(start.startupFlags, static_cast<DWORD>(STARTF_USESHOWWINDOW));
    EXPECT_EQ(start.showWindow, SW_SHOWNORMAL);
  }
}

// While the launcher looks for the wizard and while the wizard is up, every
// message for the launcher's windows is dispatched as it comes, not only
// those of its main window.
TEST(Modems, TheLauncherKeepsAnsweringWhileTheWizardIsUp) {
  LauncherPc home;
  win95::ModemWizardPlay play;
  play.showAfterMs = 10000;
  play.closeAfterMs = 20000;
  home.InstallControlPanel(play);
  testpc::RunInLauncherProcess(home.pc, home.launcherPath, [&home] {
    // The first while the wizard is looked for, the second while it is up.
    const testpc::AnsweringWindow answering(home.pc, {3000u, 15000u});
    ASSERT_NE(answering.window(), nullptr);
    EXPECT_EQ(RunModemWizard(), 1);
    ASSERT_EQ(answering.posted().size(), 2u);
    ASSERT_EQ(answering.delivered().size(), 2u) << "both dispatched before the wizard was closed";
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_LE(answering.delivered()[i] - answering.posted()[i], 250u) << "message " << i;
    }
  });
}

}  // namespace
