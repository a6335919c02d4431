// The launch of the service through the shell, and what a failed launch
// tells the user.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/online_pc.h"
#include "win95/faults.h"
#include "win95/shell.h"

namespace {

using testpc::OnlinePc;
using testpc::kLauncherCaption;

constexpr DWORD kTopBitSet = 0x80000000u;
constexpr const char kProductKey[] = "Software\\Orvex\\Plaxium\\Main";

// An online PC with the service installed whose launcher opens `target`:
// a web address from the configuration file, or a launch document pending
// in the launcher key.
struct InstalledPc : OnlinePc {
  explicit InstalledPc(bool document) {
    InstallProduct();
    if (document) SetLauncherValue("POIT", "PXI_LAUNCH D:\\plaxium\\NewAccnt.pxi");
    pc.user().Answer(testpc::kGreetingCaption, IDOK);
  }
};

TEST(ServiceLaunch, ResultsAboveThirtyTwoAreSuccess) {
  for (bool document : {false, true}) {
    for (DWORD result : {DWORD{33}, kTopBitSet}) {
      SCOPED_TRACE(std::string(document ? "document, " : "web address, ") + std::to_string(result));
      InstalledPc home(document);
      home.pc.shell().SetResult(result);

      home.RunLauncher();

      ASSERT_EQ(home.pc.shell().Executions().size(), 1u);
      EXPECT_EQ(home.pc.shell().Executions()[0].file,
                std::string(document ? "D:\\plaxium\\NewAccnt.pxi" : testpc::kServiceAddress));
      EXPECT_TRUE(home.MessageBoxes(kLauncherCaption).empty());
      EXPECT_EQ(home.setupRuns, 0);
      EXPECT_EQ(home.LauncherValue("NARF"), std::string(document ? "0" : "3", 2));
      // The launch decides how the main dialog ends, not the handler that ran
      // the sequence.
      EXPECT_EQ(home.Dialogs(testpc::kMainTemplate).at(0).result, IDOK);
    }
  }
}

// The software counts as installed when its product key holds
// "Current Version", whatever its type and bytes; then the service is
// launched without its setup.
TEST(ServiceLaunch, CurrentVersionOfAnyTypeMeansInstalled) {
  const struct {
    const char* name;
    bool present;
    DWORD type;
    std::vector<uint8_t> data;
  } cases[] = {
      {"empty text", true, REG_SZ, {0}},
      {"no bytes at all", true, REG_SZ, {}},
      {"a number", true, REG_DWORD, {1, 0, 0, 0}},
      {"binary", true, REG_BINARY, {0x10, 0x00, 0xFF}},
      {"missing from the product key", false, REG_SZ, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OnlinePc home;
    home.pc.user().Answer(testpc::kGreetingCaption, IDOK);
    if (c.present) home.pc.registry().SetValue(HKEY_LOCAL_MACHINE, kProductKey, "Current Version", c.type, c.data);
    ASSERT_TRUE(home.pc.registry().KeyExists(HKEY_LOCAL_MACHINE, kProductKey));

    home.RunLauncher();

    EXPECT_EQ(home.setupRuns, c.present ? 0 : 1);
    EXPECT_EQ(home.pc.shell().Executions().size(), 1u);
  }
}

// A launch the shell refuses (32) is told to the user once. For a document
// the launcher offers to reinstall: Yes runs the setup again; the launch is
// never tried a second time.
TEST(ServiceLaunch, ALaunchTheShellRefusesIsTold) {
  const char kNoBrowser[] = "We cannot find your Web Browser or it is not registered to handle launching URL's";
  const char kReinstall[] =
      "Unable to launch Plaxium!\n"
      "\n"
      "Even though all of the necessary registry entries exist, Plaxium could not be launched. This is "
      "most likely due to a corrupted installation.\n"
      "\n"
      "Would you like to re-install Plaxium? (selecting 'NO' will cancel the Plaxium launch)";
  const struct {
    const char* name;
    bool document;
    int answer;
    const char* text;
    UINT style;
    int setupRuns;
    const char* narf;
    INT_PTR mainResult;  // how the main dialog ends
  } cases[] = {
      {"web address", false, IDOK, kNoBrowser, MB_OK | MB_ICONEXCLAMATION, 0, "3", IDCANCEL},
      {"document, Yes", true, IDYES, kReinstall, MB_YESNO | MB_ICONEXCLAMATION, 1, "0", IDCANCEL},
      {"document, No", true, IDNO, kReinstall, MB_YESNO | MB_ICONEXCLAMATION, 0, "0", IDNO},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InstalledPc home(c.document);
    home.pc.shell().SetResult(32);
    home.pc.user().Answer(kLauncherCaption, c.answer);

    home.RunLauncher();

    const auto told = home.MessageBoxes(kLauncherCaption);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].text, c.text);
    EXPECT_EQ(told[0].style, c.style);
    EXPECT_EQ(told[0].ownerCaption, testpc::kMainDialogCaption);
    EXPECT_EQ(home.setupRuns, c.setupRuns);
    EXPECT_EQ(home.pc.shell().Executions().size(), 1u);
    EXPECT_EQ(home.LauncherValue("NARF"), std::string(c.narf, 2));
    EXPECT_EQ(home.Dialogs(testpc::kMainTemplate).at(0).result, c.mainResult);
  }
}

// The shell is loaded for the launch alone, by its full path in the system
// directory, and freed after it: a copy beside a launcher run from a
// hard-disk folder is never taken. Without the shell's library, or without
// its function, nothing opens and the user is told as when the shell refuses.
TEST(ServiceLaunch, TheShellComesFromTheSystemDirectoryForTheLaunchAlone) {
  const struct {
    const char* name;
    std::function<void(win95::Shell&)> setUp;
    bool opened;
  } cases[] = {
      {"the system's shell", [](win95::Shell&) {}, true},
      {"no shell library", [](win95::Shell& shell) { shell.Remove(); }, false},
      {"the library without ShellExecuteA", [](win95::Shell& shell) { shell.ProvideWithout("ShellExecuteA"); },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InstalledPc home(false);
    ASSERT_EQ(home.launcherPath, "C:\\PLAXINOW\\PlaxiNow.exe");
    home.pc.drives().WriteFile("C:\\PLAXINOW\\shell32.dll", "MZ");
    c.setUp(home.pc.shell());
    home.pc.user().Answer(kLauncherCaption, IDOK);

    home.RunLauncher();

    std::vector<std::string> shellLoads;
    for (const win95::LibraryCall& call : home.pc.libraries().Calls()) {
      if (call.kind == win95::LibraryCall::Kind::kLoad && call.name.find("shell32") != std::string::npos) {
        shellLoads.push_back(call.name);
      }
    }
    EXPECT_EQ(shellLoads, (std::vector<std::string>{"C:\\WINDOWS\\SYSTEM\\shell32.dll"}));
    EXPECT_EQ(home.pc.libraries().ReferenceCount("shell32.dll"), 0);
    EXPECT_EQ(home.pc.shell().Executions().size(), c.opened ? 1u : 0u);
    EXPECT_EQ(home.MessageBoxes(kLauncherCaption).size(), c.opened ? 0u : 1u);
  }
}

// A re-install that the user was never asked about (the question's message
// box failed) is declined, as No is.
TEST(ServiceLaunch, AReinstallQuestionThatCannotBeShownIsNo) {
  InstalledPc home(true);
  home.pc.shell().SetResult(32);
  home.pc.faults().FailCall(win95::Fault::kMessageBox, 2);

  home.RunLauncher();

  ASSERT_TRUE(home.pc.faults().Failed().has_value());
  EXPECT_EQ(home.pc.faults().Failed()->call, std::string("MessageBoxA ") + kLauncherCaption);
  EXPECT_EQ(home.setupRuns, 0);
  EXPECT_EQ(home.pc.shell().Executions().size(), 1u);
  EXPECT_EQ(home.LauncherValue("NARF"), std::string("0", 2));
  EXPECT_EQ(home.Dialogs(testpc::kMainTemplate).at(0).result, IDNO);
}

}  // namespace
