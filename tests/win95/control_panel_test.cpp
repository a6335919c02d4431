// The control panel and its modem wizard on the simulated PC: the wizard's
// window in a process of its own while the control panel ends at once, the
// calls that find that process and wait for it, and the modem class key the
// wizard fills.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "support/launcher_pc.h"

namespace {

// The path points straight into the Windows directory, so this line starts something only while
// the control panel is installed there.
constexpr const char kWizardCommand[] = "C:\\WINDOWS\\CONTROL.EXE MODEM.CPL,,ADD";

// What one CreateProcessA call left behind. The error means something only when the result is
// FALSE; after a successful start the info holds open process and thread handles.
struct Started {
  BOOL result = FALSE;
  DWORD error = 0;
  PROCESS_INFORMATION info{};
};

// The command line is taken by value because CreateProcessA wants a buffer it may write to. With
// no application name passed, the program is the first token of that line.
Started StartControlPanel(std::string commandLine) {
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  Started started;
  started.result = CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr,
                                  nullptr, &startup, &started.info);
  // Read before any other call can replace the last error.
  started.error = GetLastError();
  return started;
}

// The wizard's window as a search that sleeps 100 ms between looks finds
// it, giving up after `boundMs` of the PC's clock.
HWND FindWizard(const char* title, DWORD boundMs) {
  // The elapsed time is an unsigned difference, so it stays right when the tick count wraps: from
  // 0xFFFFFF00 to 0x100 is 0x200, or 512 ms.
  const DWORD start = GetTickCount();
  for (;;) {
    const HWND window = FindWindowA("#32770", title);
    // The window is looked for before the time is compared, so one that appears exactly at the
    // bound is still returned.
    if (window != nullptr || GetTickCount() - start >= boundMs) return window;
    Sleep(100);
  }
}

TEST(Win95ControlPanelTest, TheWizardRunsInASecondProcessThatEndsWhenTheUserClosesIt) {
  testpc::LauncherPc home;
  win95::ModemWizardPlay play;
  // The window shows at a multiple of the search's 100 ms step, so it is found at exactly 1500 ms,
  // after 15 sleeps. At 1550 it would be found only at 1600.
  play.showAfterMs = 1500;
  // Counted from the moment the window shows, not from the start: the process ends at 1500 + 4000
  // = 5500 ms.
  play.closeAfterMs = 4000;
  play.finished = home.InstallsModem("Standard 28800 bps Modem");
  home.InstallControlPanel(play);

  const DWORD startedAt = GetTickCount();
  const Started panel = StartControlPanel(kWizardCommand);
  ASSERT_TRUE(panel.result);
  EXPECT_EQ(DWORD{WAIT_OBJECT_0}, WaitForSingleObject(panel.info.hProcess, INFINITE));
  // Even an INFINITE wait moved the clock by nothing, so the process was already over.
  EXPECT_EQ(startedAt, GetTickCount()) << "the control panel ends at once";
  CloseHandle(panel.info.hProcess);
  CloseHandle(panel.info.hThread);

  const HWND wizard = FindWizard(win95::kModemWizardTitle, 30000);
  ASSERT_NE(nullptr, wizard);
  EXPECT_EQ(startedAt + 1500, GetTickCount());
  EXPECT_EQ(wizard, home.pc.controlPanel().WizardWindow());
  DWORD processId = 0;
  const DWORD threadId = GetWindowThreadProcessId(wizard, &processId);
  EXPECT_EQ(home.pc.controlPanel().WizardProcessId(), processId);
  EXPECT_NE(panel.info.dwProcessId, processId) << "the wizard is not the control panel's process";
  // This relation belongs to the simulated PC's numbering; Windows promises none between a process
  // id and its thread ids.
  EXPECT_EQ(processId + 2, threadId);
  // The key is missing while the wizard is up, so the model read at the end can only come from
  // finishing it.
  EXPECT_FALSE(home.pc.registry().KeyExists(HKEY_LOCAL_MACHINE, std::string(testpc::kModemClassKey) + "\\0000"));

  // SYNCHRONIZE is the one access right that the waits below need.
  const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
  ASSERT_NE(nullptr, process);
  // A timeout of 0 asks whether the process still runs without moving the clock.
  EXPECT_EQ(DWORD{WAIT_TIMEOUT}, WaitForSingleObject(process, 0));
  // With one handle, WAIT_OBJECT_0 means the process ended; WAIT_OBJECT_0 + 1 would mean that a
  // message woke the wait instead.
  EXPECT_EQ(DWORD{WAIT_OBJECT_0}, MsgWaitForMultipleObjects(1, &process, FALSE, INFINITE, QS_ALLINPUT));
  EXPECT_EQ(startedAt + 1500 + 4000, GetTickCount());
  // An ended process stays signalled, so a second wait succeeds at once.
  EXPECT_EQ(DWORD{WAIT_OBJECT_0}, WaitForSingleObject(process, 0));
  EXPECT_TRUE(CloseHandle(process));
  EXPECT_EQ(nullptr, FindWindowA("#32770", win95::kModemWizardTitle));
  EXPECT_EQ(nullptr, home.pc.controlPanel().WizardWindow());
  const auto model = home.pc.registry().GetValue(HKEY_LOCAL_MACHINE, std::string(testpc::kModemClassKey) + "\\0000",
                                                 "Model");
  ASSERT_TRUE(model.has_value()) << "finishing the wizard installed the modem";

  // The list has one entry: the wizard's own process adds no command line to it.
  EXPECT_EQ(std::vector<std::string>{kWizardCommand}, home.pc.controlPanel().CommandLines());
}

TEST(Win95ControlPanelTest, AWizardThatNeverShowsOrIsNeverClosed) {
  // One way the wizard can behave, and whether a search for the usual title finds it. No value in
  // closeAfterMs means that nobody closes it.
  struct Case {
    const char* what;
    bool shows;
    std::string title;
    std::optional<DWORD> closeAfterMs;
    bool found;
  };
  // The second row does show a window, but FindWindowA compares the whole title, so the search
  // passes it by.
  const Case cases[] = {
      {"never shown", false, win95::kModemWizardTitle, 1000, false},
      {"under another title", true, "Installation d'un nouveau modem", 1000, false},
      {"never closed", true, win95::kModemWizardTitle, std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testpc::LauncherPc home;
    win95::ModemWizardPlay play;
    play.shows = c.shows;
    play.title = c.title;
    play.closeAfterMs = c.closeAfterMs;
    home.InstallControlPanel(play);
    const DWORD startedAt = GetTickCount();
    ASSERT_TRUE(StartControlPanel(kWizardCommand).result);

    const HWND wizard = FindWizard(win95::kModemWizardTitle, 30000);
    EXPECT_EQ(c.found, wizard != nullptr);
    if (!c.found) {
      // The clock moves only in the search's sleeps, 300 of 100 ms, so the bound is met exactly.
      EXPECT_EQ(startedAt + 30000, GetTickCount()) << "the search reached its bound";
      continue;
    }
    DWORD processId = 0;
    GetWindowThreadProcessId(wizard, &processId);
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    // An hour of the PC's clock. The wait has a limit because nothing in this play ends the
    // process.
    EXPECT_EQ(DWORD{WAIT_TIMEOUT}, WaitForSingleObject(process, 3600000));
    EXPECT_NE(nullptr, FindWindowA("#32770", win95::kModemWizardTitle));
    CloseHandle(process);
  }
}

TEST(Win95ControlPanelTest, TheControlPanelStartsFromWhereItIsOrNotAtAll) {
  testpc::LauncherPc home;
  // Nothing is installed yet, so the program file is missing.
  Started missing = StartControlPanel(kWizardCommand);
  EXPECT_FALSE(missing.result);
  EXPECT_EQ(DWORD{ERROR_FILE_NOT_FOUND}, missing.error);

  home.InstallControlPanel(win95::ModemWizardPlay{}, "C:\\WINDOWS\\SYSTEM\\CONTROL.EXE");
  EXPECT_FALSE(StartControlPanel(kWizardCommand).result) << "not in the Windows directory";
  const Started system = StartControlPanel("C:\\WINDOWS\\SYSTEM\\CONTROL.EXE MODEM.CPL,,ADD");
  EXPECT_TRUE(system.result);
  EXPECT_NE(nullptr, FindWizard(win95::kModemWizardTitle, 30000));

  // Kept so that the start of another panel below can be shown to leave the wizard's process as it
  // was.
  const DWORD wizard = home.pc.controlPanel().WizardProcessId();
  const Started desk = StartControlPanel("C:\\WINDOWS\\SYSTEM\\CONTROL.EXE DESK.CPL");
  EXPECT_TRUE(desk.result);
  EXPECT_EQ(DWORD{WAIT_OBJECT_0}, WaitForSingleObject(desk.info.hProcess, INFINITE));
  EXPECT_EQ(wizard, home.pc.controlPanel().WizardProcessId()) << "other arguments start no wizard";
  // Four starts were tried, but the two that failed left no command line.
  EXPECT_EQ(2u, home.pc.controlPanel().CommandLines().size());
}

TEST(Win95ControlPanelTest, ProcessesAndWindowsThatAreNotThere) {
  testpc::LauncherPc home;
  // Cleared so that the code read below must come from OpenProcess.
  SetLastError(0);
  EXPECT_EQ(nullptr, OpenProcess(SYNCHRONIZE, FALSE, 0x7ff0));
  EXPECT_EQ(DWORD{ERROR_INVALID_PARAMETER}, GetLastError());

  // A marker value: it shows that the failing call does not write to its output.
  DWORD processId = 77;
  EXPECT_EQ(0u, GetWindowThreadProcessId(reinterpret_cast<HWND>(0x1234), &processId));
  EXPECT_EQ(DWORD{ERROR_INVALID_WINDOW_HANDLE}, GetLastError());
  EXPECT_EQ(77u, processId) << "left alone";
}

// The modem class key as a modem count reads it: opened with every access
// it asks for, subkey names into a buffer of 20.
TEST(Win95ControlPanelTest, TheModemClassKeyOpensForTheAccessAModemCountAsks) {
  testpc::LauncherPc home;
  home.AddModem("0000", "Standard Modem");
  home.AddModem("0001", "Serial cable on COM1", false);
  // Twenty characters need 21 bytes with the terminator, one more than the buffer used below.
  home.AddModem("01234567890123456789", "Long");

  HKEY modems = nullptr;
  ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(HKEY_LOCAL_MACHINE, testpc::kModemClassKey, 0, KEY_ALL_ACCESS, &modems));
  char name[20];
  ASSERT_EQ(ERROR_SUCCESS, RegEnumKeyA(modems, 0, name, sizeof(name)));
  EXPECT_STREQ("0000", name);
  HKEY modem = nullptr;
  ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(modems, name, 0, KEY_READ, &modem));
  char model[255];
  // In and out: the buffer's size goes in, the size of the data comes back.
  DWORD size = sizeof(model);
  EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExA(modem, "Model", nullptr, nullptr, reinterpret_cast<BYTE*>(model), &size));
  EXPECT_STREQ("Standard Modem", model);
  // With no type, data or size asked for, the query only tells whether the value exists.
  EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExA(modem, "Reset", nullptr, nullptr, nullptr, nullptr));
  RegCloseKey(modem);

  ASSERT_EQ(ERROR_SUCCESS, RegEnumKeyA(modems, 1, name, sizeof(name)));
  ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(modems, name, 0, KEY_READ, &modem));
  // The modem added with false has no Reset value, which is how a count can tell it from the first
  // one.
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegQueryValueExA(modem, "Reset", nullptr, nullptr, nullptr, nullptr));
  RegCloseKey(modem);
  EXPECT_EQ(ERROR_MORE_DATA, RegEnumKeyA(modems, 2, name, sizeof(name))) << "20 characters do not fit in 20";
  RegCloseKey(modems);
}

}  // namespace
