// The Windows session on the simulated PC: ExitWindowsEx accepted or refused,
// what an accepted restart does to the programs on the PC, and the log-on
// that runs the commands left under RunOnce once each.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "res/resource.h"
#include "support/launcher_pc.h"

namespace {

constexpr const char kChildPath[] = "C:\\TOOLS\\child.exe";

// What a dialog of the program heard of the end of the session.
struct Heard {
  UINT message;
  WPARAM wParam;
  bool operator==(const Heard& other) const { return message == other.message && wParam == other.wParam; }
};

std::vector<Heard> g_heard;
LONG_PTR g_queryAnswer = TRUE;

INT_PTR CALLBACK SessionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_QUERYENDSESSION || message == WM_ENDSESSION) g_heard.push_back(Heard{message, wParam});
  if (message != WM_QUERYENDSESSION) return FALSE;
  SetWindowLongPtrA(dialog, DWLP_MSGRESULT, g_queryAnswer);
  return TRUE;
}

HWND OpenDialog() {
  return CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_INSTALL), nullptr, SessionDlgProc, 0);
}

// A stand-in that runs for a long while and leaves a mark when it ends.
void InstallLongChild(testpc::LauncherPc& home, bool* ended) {
  home.pc.programs().Install(kChildPath, [ended](const std::string&) {
    return win95::ProgramRun{0, 60000, [ended] { *ended = true; }};
  });
}

// The started program's process handle.
HANDLE Start(std::string line) {
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION started{};
  EXPECT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started));
  CloseHandle(started.hThread);
  return started.hProcess;
}

TEST(Win95SessionTest, ARestartAsksTheWindowsOnlyWithoutForce) {
  struct Case {
    UINT flags;
    LONG_PTR answer;
    BOOL accepted;
    std::vector<Heard> heard;
  };
  const Case cases[] = {
      {EWX_REBOOT | EWX_FORCE, TRUE, TRUE, {}},
      {EWX_REBOOT | EWX_FORCE, FALSE, TRUE, {}},
      {EWX_REBOOT, TRUE, TRUE, {{WM_QUERYENDSESSION, 0}, {WM_ENDSESSION, TRUE}}},
      {EWX_REBOOT, FALSE, FALSE, {{WM_QUERYENDSESSION, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags " << c.flags << ", answer " << c.answer);
    testpc::LauncherPc home;
    g_heard.clear();
    g_queryAnswer = c.answer;
    BOOL accepted = -1;
    bool ranOn = false;
    testpc::RunInLauncherProcess(home.pc, home.launcherPath, [&] {
      const HWND dialog = OpenDialog();
      accepted = ExitWindowsEx(c.flags, 0);
      Sleep(10);
      ranOn = true;
      DestroyWindow(dialog);
    });
    EXPECT_EQ(c.accepted, accepted);
    EXPECT_EQ(c.heard, g_heard);
    EXPECT_EQ(!c.accepted, ranOn) << "an accepted restart ends the program where it next sleeps";
    EXPECT_EQ(c.accepted ? 1 : 0, home.pc.session().Restarts());
    ASSERT_EQ(1u, home.pc.session().ExitRequests().size());
    EXPECT_EQ(c.flags, home.pc.session().ExitRequests()[0].flags);
  }
}

TEST(Win95SessionTest, AnAcceptedRestartEndsEveryProgramAndTheCallerAsItNextWaits) {
  testpc::LauncherPc home;
  bool childEnded = false;
  InstallLongChild(home, &childEnded);
  const HWND other = home.pc.desktop().OpenForeignWindow("Other Program", "OtherFrame", 0x999);
  DWORD waitAfter = 0;
  bool ranOn = false;
  win95::Image image = testpc::LauncherImage();
  static std::function<void()> body;
  win95::ModemWizardPlay neverClosed;
  neverClosed.showAfterMs = 0;
  neverClosed.closeAfterMs.reset();
  home.InstallControlPanel(neverClosed);
  DWORD wizardWaitAfter = 0;
  body = [&] {
    const HANDLE child = Start(kChildPath);
    EXPECT_EQ(DWORD{WAIT_TIMEOUT}, WaitForSingleObject(child, 0));
    CloseHandle(Start("C:\\WINDOWS\\CONTROL.EXE MODEM.CPL,,ADD"));
    Sleep(1);
    DWORD wizardId = 0;
    GetWindowThreadProcessId(FindWindowA("#32770", win95::kModemWizardTitle), &wizardId);
    const HANDLE wizard = OpenProcess(SYNCHRONIZE, FALSE, wizardId);
    EXPECT_TRUE(ExitWindowsEx(EWX_REBOOT | EWX_FORCE, 0));
    waitAfter = WaitForSingleObject(child, 0);
    wizardWaitAfter = WaitForSingleObject(wizard, 0);
    EXPECT_EQ(nullptr, FindWindowA(nullptr, "Other Program")) << "other programs' windows are gone";
    MSG message;
    GetMessageA(&message, nullptr, 0, 0);
    ranOn = true;
  };
  image.entry = [](HINSTANCE, HINSTANCE, LPSTR, int) -> int {
    body();
    return 5;
  };
  const win95::RunResult result = home.pc.Run(image, home.launcherPath);
  EXPECT_TRUE(result.restartedWindows);
  EXPECT_EQ(0, result.exitCode);
  EXPECT_FALSE(ranOn);
  EXPECT_EQ(DWORD{WAIT_OBJECT_0}, waitAfter) << "the child ended with Windows";
  EXPECT_EQ(DWORD{WAIT_OBJECT_0}, wizardWaitAfter) << "and so did the wizard";
  home.pc.clock().Advance(120000);
  EXPECT_FALSE(childEnded) << "a program ended by the restart does not finish its work";
  EXPECT_EQ(0u, home.pc.programs().RunningCount());
  EXPECT_FALSE(home.pc.desktop().IsForeignWindowOpen(other));

  const win95::RunResult returned = home.pc.Run(image, home.launcherPath);
  EXPECT_EQ(2, home.pc.session().Restarts());
  EXPECT_TRUE(returned.restartedWindows);

  body = [] { EXPECT_TRUE(ExitWindowsEx(EWX_REBOOT | EWX_FORCE, 0)); };
  const win95::RunResult byItself = home.pc.Run(image, home.launcherPath);
  EXPECT_TRUE(byItself.restartedWindows) << "a program that returns before it waits still saw Windows restart";
  EXPECT_EQ(5, byItself.exitCode);
}

TEST(Win95SessionTest, ARefusedRestartFailsWithTheErrorTheTestSetAndEndsNothing) {
  testpc::LauncherPc home;
  bool childEnded = false;
  InstallLongChild(home, &childEnded);
  home.pc.session().RefuseExits(ERROR_NOT_ENOUGH_MEMORY);
  BOOL accepted = TRUE;
  DWORD error = 0;
  DWORD waited = 0;
  testpc::RunInLauncherProcess(home.pc, home.launcherPath, [&] {
    const HANDLE child = Start(kChildPath);
    SetLastError(0);
    accepted = ExitWindowsEx(EWX_REBOOT | EWX_FORCE, 0);
    error = GetLastError();
    waited = WaitForSingleObject(child, INFINITE);
    CloseHandle(child);
  });
  EXPECT_FALSE(accepted);
  EXPECT_EQ(DWORD{ERROR_NOT_ENOUGH_MEMORY}, error);
  EXPECT_EQ(DWORD{WAIT_OBJECT_0}, waited);
  EXPECT_TRUE(childEnded) << "the child ran to its end";
  EXPECT_EQ(0, home.pc.session().Restarts());
  ASSERT_EQ(1u, home.pc.session().ExitRequests().size());
  EXPECT_FALSE(home.pc.session().ExitRequests()[0].result);

  home.pc.session().AcceptExits();
  testpc::RunInLauncherProcess(home.pc, home.launcherPath,
                               [&] { accepted = ExitWindowsEx(EWX_REBOOT | EWX_FORCE, 0); });
  EXPECT_TRUE(accepted);
}

// What each program started by the log-on saw. The first command writes its
// value again, shorter.
struct Started {
  std::string commandLine;
  bool ownValueThere = true;
  DWORD processId = 0;
};
std::vector<Started> g_started;

int WINAPI LogOnEntry(HINSTANCE, HINSTANCE, LPSTR, int) {
  Started started;
  started.commandLine = GetCommandLineA();
  const std::string name = started.commandLine.find("one.exe") != std::string::npos ? "First" : "Quoted";
  HKEY key;
  RegOpenKeyA(HKEY_CURRENT_USER, win95::kRunOnceKey, &key);
  started.ownValueThere = RegQueryValueExA(key, name.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
  if (started.commandLine == "C:\\APP\\one.exe C:\\APP\\one.exe") {
    RegSetValueExA(key, "First", 0, REG_SZ, reinterpret_cast<const BYTE*>("C:\\APP\\one.exe"), 15);
  }
  RegCloseKey(key);
  started.processId = GetCurrentProcessId();
  g_started.push_back(started);
  return static_cast<int>(g_started.size());
}

TEST(Win95SessionTest, TheLogOnRunsEachRunOnceCommandOnceInOrderDeletingItsValueFirst) {
  testpc::LauncherPc home;
  win95::Image image;
  image.entry = LogOnEntry;
  home.pc.programs().InstallImage("C:\\APP\\one.exe", image);
  home.pc.programs().InstallImage("C:\\Program Files\\two.exe", image);
  win95::Registry& registry = home.pc.registry();
  registry.SetString(HKEY_CURRENT_USER, win95::kRunOnceKey, "First", "C:\\APP\\one.exe C:\\APP\\one.exe");
  registry.SetString(HKEY_CURRENT_USER, win95::kRunOnceKey, "Missing", "C:\\GONE\\gone.exe -x");
  registry.SetString(HKEY_CURRENT_USER, win95::kRunOnceKey, "Quoted", "\"C:\\Program Files\\two.exe\" -y");
  g_started.clear();

  const std::vector<win95::LogOnCommand> commands = home.pc.LogOn();
  ASSERT_EQ(3u, commands.size());
  EXPECT_EQ("First", commands[0].valueName);
  EXPECT_EQ("C:\\APP\\one.exe", commands[0].program);
  EXPECT_TRUE(commands[0].ran);
  EXPECT_EQ(1, commands[0].result.exitCode);
  EXPECT_EQ("Missing", commands[1].valueName);
  EXPECT_EQ("C:\\GONE\\gone.exe -x", commands[1].commandLine);
  EXPECT_EQ("", commands[1].program);
  EXPECT_FALSE(commands[1].ran);
  EXPECT_EQ("\"C:\\Program Files\\two.exe\" -y", commands[2].commandLine);
  EXPECT_EQ(2, commands[2].result.exitCode);

  ASSERT_EQ(2u, g_started.size());
  EXPECT_EQ("C:\\APP\\one.exe C:\\APP\\one.exe", g_started[0].commandLine);
  EXPECT_EQ("\"C:\\Program Files\\two.exe\" -y", g_started[1].commandLine);
  EXPECT_FALSE(g_started[0].ownValueThere) << "the value is deleted before its command runs";
  EXPECT_FALSE(g_started[1].ownValueThere);
  EXPECT_NE(g_started[0].processId, g_started[1].processId) << "each command is a new process";
  EXPECT_EQ(std::vector<std::string>{"First"}, home.RunOnceNames())
      << "a value written again waits for the next log-on";

  g_started.clear();
  EXPECT_EQ(1u, home.pc.LogOn().size());
  EXPECT_EQ(1u, g_started.size());
  EXPECT_TRUE(home.pc.LogOn().empty());
  // The session keeps what every log-on found.
  const auto& kept = home.pc.session().LogOnCommands();
  ASSERT_EQ(4u, kept.size());
  EXPECT_EQ("Missing", kept[1].valueName);
  EXPECT_EQ("First", kept[3].valueName);
}

// Leaves the launcher's resume command for the log-on and restarts Windows.
int WINAPI RestartingEntry(HINSTANCE, HINSTANCE, LPSTR, int) {
  HKEY key;
  RegCreateKeyA(HKEY_CURRENT_USER, win95::kRunOnceKey, &key);
  const std::string command = std::string(testpc::kDefaultLauncherPath) + " " + testpc::kDefaultLauncherPath;
  RegSetValueExA(key, "PLaxiNow", 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                 static_cast<DWORD>(command.size() + 1));
  RegCloseKey(key);
  ExitWindowsEx(EWX_REBOOT | EWX_FORCE, 0);
  Sleep(1);
  return 9;
}

// The launcher's image at its path is what the log-on starts: its start-up
// runs as on a first start.
TEST(Win95SessionTest, TheLogOnStartsTheLauncherAgainFromItsResumeCommand) {
  testpc::LauncherPc home;
  home.InsertCd();
  win95::Image restarting = testpc::LauncherImage();
  restarting.entry = RestartingEntry;
  ASSERT_TRUE(home.pc.Run(restarting, home.launcherPath).restartedWindows);

  home.pc.user().Answer("Plaxium Installation", IDCANCEL);
  const std::vector<win95::LogOnCommand> commands = home.pc.LogOn();
  ASSERT_EQ(1u, commands.size());
  EXPECT_EQ(home.launcherPath + " " + home.launcherPath, commands[0].commandLine);
  EXPECT_EQ(home.launcherPath, commands[0].program);
  EXPECT_TRUE(commands[0].ran);
  EXPECT_FALSE(commands[0].result.restartedWindows);
  const std::vector<win95::MessageBoxRecord> greetings = home.MessageBoxes("Plaxium Installation");
  ASSERT_EQ(1u, greetings.size()) << home.pc.screen().Describe();
  EXPECT_EQ(0u, greetings[0].text.rfind("Welcome to Plaxium", 0)) << greetings[0].text;
  EXPECT_TRUE(home.RunOnceNames().empty());
}

}  // namespace
