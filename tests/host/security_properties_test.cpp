// What the launcher must never do, checked on every road the host tests
// drive: each road runs on a PC of its own, then every security property is
// checked over that PC's records. A new road is one more entry in kRoads.
#include <gtest/gtest.h>

#include <windows.h>
#include <ras.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "res/resource.h"
#include "support/connect_dialog_run.h"
#include "support/offline_pc.h"
#include "support/online_pc.h"
#include "support/security_properties.h"
#include "win95/remote_access.h"

namespace {

using testpc::LauncherCommandLines;
using testpc::OnlinePc;
using testpc::kConnectCaption;

// A folder whose path holds blanks, and one so deep that the launcher's path
// and its command line do not both fit in a resume command.
constexpr const char kSpacedFolder[] = "C:\\Program Files\\Plaxium Games\\";
const std::string kDeepFolder = std::string(kSpacedFolder) + std::string(150, 'L') + "\\";
constexpr const char kRunOnceKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";

// Hands the PC a road has run on, and the launcher's command lines, to the
// properties.
using CheckRecords = std::function<void(win95::Pc& pc, const LauncherCommandLines& launches)>;

// The command line of a launcher started as the user starts it.
std::string QuotedPath(const std::string& path) { return "\"" + path + "\""; }

// One run of the launcher on `home`, as the user starts it; checked.
void RunAndCheck(testpc::LauncherPc& home, const CheckRecords& check) {
  home.RunLauncher();
  check(home.pc, {QuotedPath(home.launcherPath)});
}

// An online PC whose user passes the greeting.
struct GreetedPc : OnlinePc {
  GreetedPc() { pc.user().Answer(testpc::kGreetingCaption, IDOK); }
};

void FirstRunToTheLaunch(const CheckRecords& check) {
  GreetedPc home;
  RunAndCheck(home, check);
}

void ServiceInstalledDocumentConfigured(const CheckRecords& check) {
  GreetedPc home;
  home.InstallProduct();
  home.WriteConfig("[PLAXINOW]\r\nMODE=PXI_LAUNCH\r\nPARAM=D:\\plaxium\\NewAccnt.pxi\r\n");
  RunAndCheck(home, check);
}

void ComponentSixteenInstalledFirst(const CheckRecords& check) {
  GreetedPc home;
  home.components = 13;
  home.pc.user().Answer(testpc::kCdPromptCaption, IDOK);
  RunAndCheck(home, check);
}

void BrowserUpgradeAccepted(const CheckRecords& check) {
  GreetedPc home;
  home.SetExplorerVersion("100");
  home.InstallBrowserInstaller();
  home.pc.user().Answer(testpc::kUpgradeBrowserCaption, IDOK);
  RunAndCheck(home, check);
}

// The launcher and its media in `folder`, component 16 and a browser
// installed on the way: every program it starts, and its resume command,
// have their paths in that folder.
void MediaBesideTheLauncher(const std::string& folder, const CheckRecords& check) {
  GreetedPc home;
  home.PlaceLauncher(folder + "PlaxiNow.exe");
  home.WriteConfig(std::string("[PLAXINOW]\r\nMODE=WEB_LAUNCH\r\nPARAM=") + testpc::kServiceAddress + "\r\n");
  home.PlaceEvaluationProgram(folder);
  home.components = 13;
  home.pc.user().Answer(testpc::kCdPromptCaption, IDOK);
  home.RemoveBrowser();
  home.pc.programs().Install(folder + "plaxium\\MSIE\\msie20.exe", [&home](const std::string&) {
    home.SetExplorerVersion("200");
    return win95::ProgramRun{};
  });
  home.pc.user().Answer(testpc::kInstallBrowserCaption, IDOK);
  home.pc.programs().Install(folder + "plaxium\\Setup.exe", [&home](const std::string&) {
    win95::ProgramRun run;
    run.onExit = [&home] { home.InstallProduct(); };
    return run;
  });
  RunAndCheck(home, check);
}

// Windows restarted by the browser installer runs the resume command: the
// launcher comes back with stage 2 and that command as its command line.
void ResumedAfterTheBrowserInstaller(const CheckRecords& check) {
  OnlinePc home;
  home.SetLauncherValue("NARF", std::string("2", 2));
  home.SetExplorerVersion("200");
  home.pc.user().Answer(testpc::kStage2Greeting, IDOK);
  const std::string resume = home.launcherPath + " " + QuotedPath(home.launcherPath);
  home.pc.Run(testpc::LauncherImage(), home.launcherPath, resume);
  check(home.pc, {resume});
}

void LaterRunAfterTheRecord(const CheckRecords& check) {
  OnlinePc home;
  home.SetLauncherValue("NARF", std::string("3", 2));
  RunAndCheck(home, check);
}

// The service installed, a launch document pending; the shell answers
// `shellResult` and the user says Yes to a reinstall.
void ServiceLaunch(DWORD shellResult, const CheckRecords& check) {
  GreetedPc home;
  home.InstallProduct();
  home.SetLauncherValue("POIT", "PXI_LAUNCH D:\\plaxium\\NewAccnt.pxi");
  home.pc.shell().SetResult(shellResult);
  home.pc.user().Answer(testpc::kLauncherCaption, IDYES);
  RunAndCheck(home, check);
}

const win95::PhonebookEntry kWork = {"Work", "pat.w", "work-Secret2", false};
// PSINet's entry, with its password stored, and an entry whose password is not.
const std::vector<win95::PhonebookEntry> kPhonebook = {{"PSINet Plaxium", "pat", "stored-Secret1", true}, kWork};

// The connection dialog over `phonebook`, the person acting as `play`
// scripts; its message boxes answered OK.
void ConnectDialog(const std::vector<win95::PhonebookEntry>& phonebook,
                   const std::function<void(testpc::LauncherPc&, win95::DialogScript&)>& play,
                   const CheckRecords& check) {
  testpc::LauncherPc home;
  home.InsertCd();
  for (const win95::PhonebookEntry& entry : phonebook) home.pc.ras().AddEntry(entry);
  home.pc.ras().ScriptDial("Work", {{300, RASCS_OpenPort, 0}, {300, RASCS_Disconnected, 691}});
  home.pc.ras().RefuseEdits(ERROR_CANNOT_FIND_PHONEBOOK_ENTRY);
  for (int box = 0; box < 3; ++box) home.pc.user().Answer(testpc::kConnectMessageCaption, IDOK);
  play(home, home.pc.user().OnDialog(kConnectCaption));
  testpc::RunConnectDialog(home);
  check(home.pc, {QuotedPath(home.launcherPath)});
}

void DialWithTheStoredPassword(const CheckRecords& check) {
  ConnectDialog(
      kPhonebook,
      [](testpc::LauncherPc&, win95::DialogScript& person) { person.Look().Click(IDOK).Wait(1500).Look(); }, check);
}

void TypedPasswordRefusedThenSettings(const CheckRecords& check) {
  ConnectDialog(
      kPhonebook, [](testpc::LauncherPc&, win95::DialogScript& person) {
        person.Select(IDC_SERVICE, "Work").Type(IDC_PASSWORD, "typed-Secret3").Look().Click(IDOK).Wait(2000).Look()
            .Click(IDC_SETTINGS).Click(IDCANCEL);
      },
      check);
}

void CancelWhileDialling(const CheckRecords& check) {
  ConnectDialog(
      kPhonebook, [](testpc::LauncherPc&, win95::DialogScript& person) {
        person.Click(IDOK).Wait(400).Click(IDCANCEL).Wait(1000).Click(IDCANCEL);
      },
      check);
}

// PSINet Info runs the account set-up, which adds an entry with its
// password stored; the person dials it.
void AccountSetUpThenADial(const CheckRecords& check) {
  ConnectDialog(
      {kWork}, [](testpc::LauncherPc& home, win95::DialogScript& person) {
        home.pc.programs().Install("D:\\plaxium\\PSI\\Psisetup.exe", [&home](const std::string&) {
          win95::ProgramRun run;
          run.runTimeMs = 3000;
          run.onExit = [&home] { home.pc.ras().AddEntry({"PSINet Interramp", "new", "account-Secret4", true}); };
          return run;
        });
        person.Click(IDC_PSINET_INFO).Wait(4000).Look().Click(IDOK).Wait(1500).Look();
      },
      check);
}

// A PC without Internet access from its first start, the launcher in
// `folder`: the drivers and the restart, then the log-on runs the resume
// command and the launcher, resumed, dials the provider. `afterTheRestart`
// sets the PC's part after the restart.
void OfflineAcrossTheRestart(const std::string& folder, const std::function<void(testpc::OfflinePc&)>& afterTheRestart,
                             const CheckRecords& check) {
  testpc::FreshOfflinePc home;
  home.PlaceLauncher(folder + "PlaxiNow.exe");
  home.FirstStart();
  home.AfterTheRestart();
  afterTheRestart(home);
  LauncherCommandLines launches = {QuotedPath(home.launcherPath)};
  for (const win95::LogOnCommand& command : home.pc.LogOn()) launches.push_back(command.commandLine);
  check(home.pc, launches);
}

struct Road {
  const char* name;
  std::function<void(const CheckRecords&)> run;
  bool resumes;  // the road writes a resume command
  bool dials;    // the road dials with a password
};

const Road kRoads[] = {
    {"connected: from the greeting to the launch", FirstRunToTheLaunch, false, false},
    {"connected: the service installed, a document configured", ServiceInstalledDocumentConfigured, false, false},
    {"connected: component 16 installed first", ComponentSixteenInstalledFirst, false, false},
    {"connected: the browser upgrade accepted", BrowserUpgradeAccepted, true, false},
    {"connected: a folder with blanks, the browser installed",
     [](const CheckRecords& check) { MediaBesideTheLauncher(kSpacedFolder, check); }, true, false},
    {"connected: a folder too deep for the whole resume command",
     [](const CheckRecords& check) { MediaBesideTheLauncher(kDeepFolder, check); }, true, false},
    {"later run: resumed at stage 2 by the resume command", ResumedAfterTheBrowserInstaller, false, false},
    {"later run: after the record", LaterRunAfterTheRecord, false, false},
    {"service launch: a pending document", [](const CheckRecords& check) { ServiceLaunch(42, check); }, false, false},
    {"service launch: refused, reinstalled", [](const CheckRecords& check) { ServiceLaunch(32, check); }, false, false},
    {"connection dialog: a dial with the stored password", DialWithTheStoredPassword, false, true},
    {"connection dialog: a typed password refused, then Settings", TypedPasswordRefusedThenSettings, false, true},
    {"connection dialog: Cancel while dialling", CancelWhileDialling, false, true},
    {"connection dialog: the account set-up, then a dial", AccountSetUpThenADial, false, true},
    {"offline: a folder with blanks, the drivers, the restart, the log-on, the dial, the launch",
     [](const CheckRecords& check) { OfflineAcrossTheRestart(kSpacedFolder, [](testpc::OfflinePc&) {}, check); }, true,
     true},
    {"offline: the second probe fails after the dial",
     [](const CheckRecords& check) {
       OfflineAcrossTheRestart("C:\\PLAXINOW\\", [](testpc::OfflinePc& home) {
         home.pc.winsock().AnswerLookups(500, win95::kWsaHostNotFound);
         home.pc.user().Answer(testpc::kLauncherCaption, IDOK);
       },
       check);
     },
     true, true},
};

TEST(SecurityProperties, HoldOnEveryRoad) {
  for (const Road& road : kRoads) {
    SCOPED_TRACE(road.name);
    road.run([&road](win95::Pc& pc, const LauncherCommandLines& launches) {
      for (const testpc::SecurityProperty& property : testpc::SecurityProperties()) {
        for (const std::string& breach : property.breaches(pc, launches)) {
          ADD_FAILURE() << property.name << ": " << breach;
        }
      }
      // What the road must have done for its properties to be tried at all.
      EXPECT_FALSE(pc.libraries().Calls().empty());
      const auto& writes = pc.registry().Writes();
      EXPECT_EQ(road.resumes, std::any_of(writes.begin(), writes.end(), [](const win95::RegistryWrite& write) {
                  return write.key == std::string("HKEY_CURRENT_USER\\") + kRunOnceKey;
                }));
      bool dialledWithAPassword = false;
      for (const win95::RasCall& dial : pc.ras().CallsOf(win95::RasCall::Function::kDial)) {
        dialledWithAPassword = dialledWithAPassword || !dial.password.empty();
      }
      EXPECT_EQ(road.dials, dialledWithAPassword);
    });
  }
}

}  // namespace
