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

// The dialog procedure has no way to capture a test's locals, so it reports through these two
// globals. It appends without clearing, so a test empties the list and sets the answer before it
// opens the dialog.
std::vector<Heard> g_heard;
LONG_PTR g_queryAnswer = TRUE;

// Notes both session messages but answers only the query; WM_ENDSESSION is noted and then left to
// the default handling by the FALSE result.
INT_PTR CALLBACK SessionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_QUERYENDSESSION || message == WM_ENDSESSION) g_heard.push_back(Heard{message, wParam});
  if (message != WM_QUERYENDSESSION) return FALSE;
  // A dialog procedure's own result only says whether it handled the message. The answer for the
  // sender goes into DWLP_MSGRESULT, followed by TRUE; returning g_queryAnswer directly would turn
  // a refusal into "not handled".
  SetWindowLongPtrA(dialog, DWLP_MSGRESULT, g_queryAnswer);
  return TRUE;
}

// Creates the dialog modeless, so the caller keeps control and can ask for the restart while the
// window exists. The caller destroys it.
HWND OpenDialog() {
  return CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_INSTALL), nullptr, SessionDlgProc, 0);
}

// A stand-in that runs for a long while and leaves a mark when it ends.
void InstallLongChild(testpc::LauncherPc& home, bool* ended) {
  // The handler and the end callback keep the bare pointer, so the flag must outlive the child's
  // run on this PC.
  home.pc.programs().Install(kChildPath, [ended](const std::string&) {
    return win95::ProgramRun{0, 60000, [ended] { *ended = true; }};
  });
}

// The started program's process handle.
HANDLE Start(std::string line) {
  // The line comes by value because CreateProcessA wants a writable buffer. The thread handle is
  // closed here; the process handle passes to the caller, who closes it.
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION started{};
  EXPECT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started));
  CloseHandle(started.hThread);
  return started.hProcess;
}

// One restart request: its flags, what the program's dialog answers
// WM_QUERYENDSESSION, whether Windows goes down, and what the dialog heard.
struct Case {
  UINT flags;
  LONG_PTR answer;
  bool accepted;
  std::vector<Heard> heard;
};

TEST(Win95SessionTest, ARestartAsksTheWindowsOnlyWithoutForce) {
  // The forced row with answer FALSE shows that the dialog is not even asked: the restart is
  // accepted and heard stays empty. Without force the same answer stops it after the query, so no
  // WM_ENDSESSION follows.
  const Case cases[] = {
      {EWX_REBOOT | EWX_FORCE, TRUE, true, {}},
      {EWX_REBOOT | EWX_FORCE, FALSE, true, {}},
      {EWX_REBOOT, TRUE, true, {{WM_QUERYENDSESSION, 0}, {WM_ENDSESSION, TRUE}}},
      {EWX_REBOOT, FALSE, false, {{WM_QUERYENDSESSION, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags " << c.flags << ", answer " << c.answer);
    testpc::LauncherPc home;
    g_heard.clear();
    g_queryAnswer = c.answer;
    // Neither TRUE nor FALSE, so a value still at -1 afterwards shows that ExitWindowsEx did not
    // return.
    BOOL result = -1;
    testpc::RunInLauncherProcess(home.pc, home.launcherPath, [&] {
      const HWND dialog = OpenDialog();
      result = ExitWindowsEx(c.flags, 0);
      DestroyWindow(dialog);
    });
    EXPECT_EQ(c.accepted ? -1 : FALSE, result) << "an accepted restart ends the program inside the call";
    EXPECT_EQ(c.heard, g_heard);
    EXPECT_EQ(c.accepted ? 1 : 0, home.pc.session().Restarts());
    // Must hold before the [0] reads below. The record has its result even for an accepted
    // request, whose caller no longer gets one.
    ASSERT_EQ(1u, home.pc.session().ExitRequests().size());
    EXPECT_EQ(c.flags, home.pc.session().ExitRequests()[0].flags);
    EXPECT_EQ(c.accepted, home.pc.session().ExitRequests()[0].result != FALSE);
  }
}

TEST(Win95SessionTest, AnAcceptedRestartEndsEveryProgramAndTheCallerInsideTheCall) {
  testpc::LauncherPc home;
  bool childEnded = false;
  InstallLongChild(home, &childEnded);
  const HWND other = home.pc.desktop().OpenForeignWindow("Other Program", "OtherFrame", 0x999);
  win95::ModemWizardPlay neverClosed;
  neverClosed.showAfterMs = 0;
  neverClosed.closeAfterMs.reset();
  home.InstallControlPanel(neverClosed);
  bool ranOn = false;
  win95::Image image = testpc::LauncherImage();
  // The entry lambda below captures nothing, so it reaches the test through this static. The
  // stored body refers to this test's locals and must not be called once the test has returned.
  static std::function<void()> body;
  body = [&] {
    const HANDLE child = Start(kChildPath);
    EXPECT_EQ(DWORD{WAIT_TIMEOUT}, WaitForSingleObject(child, 0));
    CloseHandle(Start("C:\\WINDOWS\\CONTROL.EXE MODEM.CPL,,ADD"));
    // Moves the virtual clock on, so that the wizard, due 0 ms after its start, is on screen
    // before the search.
    Sleep(1);
    ASSERT_NE(nullptr, FindWindowA("#32770", win95::kModemWizardTitle));
    ExitWindowsEx(EWX_REBOOT | EWX_FORCE, 0);
    ranOn = true;
  };
  image.entry = [](HINSTANCE, HINSTANCE, LPSTR, int) -> int {
    body();
    // Differs from the 0 expected below, so an entry that returned normally would show in the exit
    // code.
    return 5;
  };
  const win95::RunResult result = home.pc.Run(image, home.launcherPath);
  EXPECT_TRUE(result.restartedWindows);
  EXPECT_EQ(0, result.exitCode);
  EXPECT_FALSE(ranOn);
  EXPECT_EQ(0u, home.pc.programs().RunningCount()) << "the child and the wizard ended with Windows";
  EXPECT_FALSE(home.pc.desktop().IsForeignWindowOpen(other));
  EXPECT_EQ(nullptr, FindWindowA("#32770", win95::kModemWizardTitle));
  // Twice the child's 60000 ms, so an end callback left on the clock would have fired by now.
  home.pc.clock().Advance(120000);
  EXPECT_FALSE(childEnded) << "a program ended by the restart does not finish its work";

  EXPECT_TRUE(home.pc.Run(image, home.launcherPath).restartedWindows);
  EXPECT_EQ(2, home.pc.session().Restarts());
}

// Another program restarts Windows while the program under test waits for it:
// without EWX_FORCE the program's windows are asked first, and one that
// refuses keeps Windows up; once Windows goes down the program ends inside
// its wait.
TEST(Win95SessionTest, ARestartByAnotherProgramEndsTheProgramWaitingForIt) {
  const Case cases[] = {
      {EWX_REBOOT, TRUE, true, {{WM_QUERYENDSESSION, 0}, {WM_ENDSESSION, TRUE}}},
      {EWX_REBOOT, FALSE, false, {{WM_QUERYENDSESSION, 0}}},
      {EWX_REBOOT | EWX_FORCE, FALSE, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags " << c.flags << ", answer " << c.answer);
    testpc::LauncherPc home;
    g_heard.clear();
    g_queryAnswer = c.answer;
    bool childEnded = false;
    BOOL otherResult = -1;
    home.pc.programs().Install(kChildPath, [&](const std::string&) {
      // Falls due 5000 ms after the child starts, well inside its 20000 ms run, so the request
      // comes while the launcher waits. If it is refused, the child goes on to its end at 20000
      // ms.
      home.pc.clock().Schedule(5000, [&] { otherResult = home.pc.session().ExitWindowsOfAnotherProgram(c.flags); });
      return win95::ProgramRun{0, 20000, [&childEnded] { childEnded = true; }};
    });
    DWORD waited = 0;
    win95::Image image = testpc::LauncherImage();
    static std::function<void()> body;
    // The static is made once but filled anew for each case, since its references point at that
    // pass's locals.
    body = [&] {
      const HWND dialog = OpenDialog();
      const HANDLE child = Start(kChildPath);
      // This wait wakes for input too, yet the dialog hears the session messages without ending
      // it: the refused case expects WAIT_OBJECT_0, the child's end, and not the next value, which
      // would mean input.
      waited = MsgWaitForMultipleObjects(1, &child, FALSE, INFINITE, QS_ALLINPUT);
      CloseHandle(child);
      DestroyWindow(dialog);
    };
    image.entry = [](HINSTANCE, HINSTANCE, LPSTR, int) -> int {
      body();
      return 3;
    };
    const win95::RunResult result = home.pc.Run(image, home.launcherPath);
    EXPECT_EQ(c.accepted, result.restartedWindows);
    EXPECT_EQ(c.accepted ? 0 : 3, result.exitCode);
    EXPECT_EQ(c.accepted ? 0u : DWORD{WAIT_OBJECT_0}, waited) << "the wait never returns once Windows goes down";
    EXPECT_EQ(c.accepted ? -1 : FALSE, otherResult) << "the restarting program ends with Windows too";
    EXPECT_EQ(!c.accepted, childEnded);
    EXPECT_EQ(c.heard, g_heard);
    EXPECT_EQ(c.accepted ? 1 : 0, home.pc.session().Restarts());
    EXPECT_TRUE(home.pc.session().ExitRequests().empty()) << "the program under test asked for no restart";
  }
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
    // Clears the last error, so that a code left by an earlier call cannot be taken for this
    // one's.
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
  testpc::RunInLauncherProcess(home.pc, home.launcherPath, [] { ExitWindowsEx(EWX_REBOOT | EWX_FORCE, 0); });
  EXPECT_TRUE(home.pc.session().ExitRequests().back().result);
  EXPECT_EQ(1, home.pc.session().Restarts());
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
  // With no buffers given, the call only tests whether the value exists.
  started.ownValueThere = RegQueryValueExA(key, name.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
  // Matches only the longer line of the first log-on. The second log-on passes the shorter one, so
  // nothing is written again and the third finds no commands.
  if (started.commandLine == "C:\\APP\\one.exe C:\\APP\\one.exe") {
    // 15 is the 14 characters of the path plus the terminating null, which REG_SZ data includes.
    RegSetValueExA(key, "First", 0, REG_SZ, reinterpret_cast<const BYTE*>("C:\\APP\\one.exe"), 15);
  }
  RegCloseKey(key);
  started.processId = GetCurrentProcessId();
  g_started.push_back(started);
  // The running count doubles as the exit code, which shows the order: 1 for the first program, 2
  // for the next.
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
  // 2 and not 3, because the missing program ran no entry and so added nothing to g_started.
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
  // Three from the first log-on, one from the second and none from the third; index 3 is therefore
  // First again.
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
  return 9;
}

// The launcher's image at its path is what the log-on starts: its start-up
// runs as on a first start.
TEST(Win95SessionTest, TheLogOnStartsTheLauncherAgainFromItsResumeCommand) {
  testpc::LauncherPc home;
  home.InsertCd();
  win95::Image restarting = testpc::LauncherImage();
  // Only this run's copy gets the restarting entry. The log-on starts the image at the launcher's
  // path, so the launcher's own start-up runs there.
  restarting.entry = RestartingEntry;
  ASSERT_TRUE(home.pc.Run(restarting, home.launcherPath).restartedWindows);

  // Must be set before LogOn, which runs the launcher to its end; a message box with no answer
  // waiting raises Stuck.
  home.pc.user().Answer(testpc::kGreetingCaption, IDCANCEL);
  const std::vector<win95::LogOnCommand> commands = home.pc.LogOn();
  ASSERT_EQ(1u, commands.size());
  EXPECT_EQ(home.launcherPath + " " + home.launcherPath, commands[0].commandLine);
  EXPECT_EQ(home.launcherPath, commands[0].program);
  EXPECT_TRUE(commands[0].ran);
  EXPECT_FALSE(commands[0].result.restartedWindows);
  const std::vector<win95::MessageBoxRecord> greetings = home.MessageBoxes(testpc::kGreetingCaption);
  ASSERT_EQ(1u, greetings.size()) << home.pc.screen().Describe();
  // A search from the back limited to position 0 finds the text only at the start, so this checks
  // a prefix.
  EXPECT_EQ(0u, greetings[0].text.rfind(testpc::kGreetingFirstLine, 0)) << greetings[0].text;
  EXPECT_TRUE(home.RunOnceNames().empty());
}

}  // namespace
