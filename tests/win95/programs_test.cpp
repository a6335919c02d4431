// What the simulated PC records and offers a test about programs: every
// CreateProcessA call with its arguments, forced start failures, behaviours
// that act at start and at exit, open handles, and runs of the program under
// test with its command line and its end by ExitProcess.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "scratch_pc.h"
#include "win95/clock.h"
#include "win95/drives.h"
#include "win95/programs.h"
#include "win95/registry.h"

namespace {

constexpr char kKey[] = "Software\\Test";

// Googletest builds a new fixture, and so a new ScratchPc, for each test. Counts such as
// Starts().size() therefore cover only the calls of the test that reads them.
class Win95ProgramsTest : public ::testing::Test {
 protected:
  win95::Programs& programs() { return scratch_.pc().programs(); }

  // CreateProcessA wants a writable command line, so the line is taken by value and its own buffer
  // handed over. The application name is null, which leaves the program to be found from the start
  // of the line. After a successful start the caller holds the two handles in info.
  BOOL Start(std::string line, WORD show, PROCESS_INFORMATION* info) {
    STARTUPINFOA startup;
    std::memset(&startup, 0, sizeof(startup));
    startup.cb = sizeof(startup);
    // Windows ignores wShowWindow unless this flag is set.
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = show;
    return CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NEW_PROCESS_GROUP, nullptr, nullptr,
                          &startup, info);
  }

  ScratchPc scratch_;
};

TEST_F(Win95ProgramsTest, EveryStartIsRecordedWithItsArguments) {
  // A ProgramRun gives the exit code, how long the program runs on the simulated clock, and what
  // it does as it ends, with nullptr for nothing.
  programs().Install("C:\\CD\\Eval.exe", [](const std::string&) { return win95::ProgramRun{29, 100, nullptr}; });
  scratch_.pc().clock().Advance(500);
  PROCESS_INFORMATION info{};
  ASSERT_TRUE(Start("C:\\cd\\eval.exe -e", SW_HIDE, &info));
  // The failed start gets the same info as the good one. The process id check below relies on the
  // failure leaving the first start's values there.
  EXPECT_FALSE(Start("C:\\cd\\missing.exe -e", SW_SHOW, &info));

  const std::vector<win95::ProcessStart>& starts = programs().Starts();
  ASSERT_EQ(2u, starts.size());
  const win95::ProcessStart& first = starts[0];
  EXPECT_FALSE(first.applicationName.has_value());
  EXPECT_EQ("C:\\cd\\eval.exe -e", first.commandLine.value_or(""));
  EXPECT_EQ(FALSE, first.inheritHandles);
  EXPECT_EQ(DWORD{CREATE_NEW_PROCESS_GROUP}, first.creationFlags);
  EXPECT_TRUE(first.environmentNull);
  EXPECT_TRUE(first.currentDirectoryNull);
  EXPECT_EQ(DWORD{sizeof(STARTUPINFOA)}, first.startupCb);
  EXPECT_EQ(DWORD{STARTF_USESHOWWINDOW}, first.startupFlags);
  EXPECT_EQ(WORD{SW_HIDE}, first.showWindow);
  EXPECT_EQ(500u, first.startedAt);
  EXPECT_EQ(TRUE, first.result);
  // The recorded path has the spelling of the command line, although the program was installed as
  // C:\CD\Eval.exe. Paths are matched without regard to letter case.
  EXPECT_EQ("C:\\cd\\eval.exe", first.program);
  EXPECT_EQ(info.dwProcessId, first.processId);

  EXPECT_EQ(FALSE, starts[1].result);
  EXPECT_EQ(DWORD{ERROR_FILE_NOT_FOUND}, starts[1].error);
  EXPECT_EQ(WORD{SW_SHOW}, starts[1].showWindow);
}

TEST_F(Win95ProgramsTest, ForcedFailuresComeBeforeASuccessfulStart) {
  programs().Install("C:\\setup.exe", [](const std::string&) { return win95::ProgramRun{}; });
  // The count is used up one start at a time: with 2, the first and second calls fail and the
  // third goes through. The refused starts are recorded too, which gives the 3 below.
  programs().FailNextStarts("C:\\SETUP.EXE", 2);
  PROCESS_INFORMATION info{};
  EXPECT_FALSE(Start("C:\\setup.exe", SW_SHOW, &info));
  EXPECT_EQ(DWORD{ERROR_NOT_ENOUGH_MEMORY}, GetLastError());
  EXPECT_FALSE(Start("C:\\setup.exe", SW_SHOW, &info));
  EXPECT_TRUE(Start("C:\\setup.exe", SW_SHOW, &info));
  EXPECT_EQ(3u, programs().Starts().size());
}

TEST_F(Win95ProgramsTest, BehavioursActAtStartAndAtExit) {
  win95::Registry& registry = scratch_.pc().registry();
  // The outer function runs inside CreateProcessA, so "Started" is there as soon as the call
  // returns. The inner one waits for the process to end, so "Done" must still be absent then.
  programs().Install("C:\\setup.exe", [&registry](const std::string& commandLine) {
    registry.SetString(HKEY_LOCAL_MACHINE, kKey, "Started", commandLine);
    return win95::ProgramRun{0, 1000, [&registry] { registry.SetString(HKEY_LOCAL_MACHINE, kKey, "Done", "1"); }};
  });
  PROCESS_INFORMATION info{};
  ASSERT_TRUE(Start("C:\\setup.exe  PLaxiNow", SW_HIDE, &info));
  EXPECT_TRUE(registry.GetValue(HKEY_LOCAL_MACHINE, kKey, "Started").has_value());
  EXPECT_FALSE(registry.GetValue(HKEY_LOCAL_MACHINE, kKey, "Done").has_value());
  EXPECT_EQ(1u, programs().RunningCount());

  // The wait itself moves the simulated clock on to the end of the process, and the exit action
  // runs on the way. No Advance is needed, and the infinite wait returns.
  WaitForSingleObject(info.hProcess, INFINITE);
  EXPECT_TRUE(registry.GetValue(HKEY_LOCAL_MACHINE, kKey, "Done").has_value());
  EXPECT_EQ(0u, programs().RunningCount());
  // A process that has ended still has its process and thread handles open. The count falls from 2
  // to 0 only through the two CloseHandle calls.
  EXPECT_EQ(2u, programs().OpenHandleCount());
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  EXPECT_EQ(0u, programs().OpenHandleCount());
}

TEST_F(Win95ProgramsTest, AProgramInstalledAgainRunsItsNewBehaviour) {
  win95::Drives& drives = scratch_.pc().drives();
  drives.AddDrive('D', DRIVE_CDROM);
  programs().Install("D:\\plaxium\\pxnetsue.exe", [](const std::string&) { return win95::ProgramRun{1, 0, nullptr}; });
  drives.EmptyDrive('D');
  PROCESS_INFORMATION info{};
  EXPECT_FALSE(Start("D:\\plaxium\\pxnetsue.exe -e", SW_HIDE, &info)) << "the CD is out";
  EXPECT_EQ(DWORD{ERROR_FILE_NOT_FOUND}, GetLastError());

  // Installing under the same path in other letters replaces the earlier behaviour and puts the
  // file back. The exit code 2, not 1, shows which behaviour ran.
  programs().Install("D:\\PLAXIUM\\PXNETSUE.EXE", [](const std::string&) { return win95::ProgramRun{2, 0, nullptr}; });
  ASSERT_TRUE(Start("D:\\plaxium\\pxnetsue.exe -e", SW_HIDE, &info));
  WaitForSingleObject(info.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(info.hProcess, &code);
  EXPECT_EQ(2u, code);
}

// The program under test, recording what Windows handed it.
struct Seen {
  HINSTANCE instance = nullptr;
  std::string arguments;
  std::string commandLine;
  // No run passes -1, so a value left unset cannot be taken for SW_SHOWNORMAL.
  int showCommand = -1;
  size_t resourceBytes = 0;
};
// The entry point is a plain function that can capture nothing, so it reports through this global.
// The test resets it before each run to keep one case's values out of the next.
Seen g_seen;

int WINAPI RecordingEntry(HINSTANCE instance, HINSTANCE, LPSTR arguments, int showCommand) {
  // The resources can be looked up only while the run lasts, so their size is taken here and kept
  // as a number.
  const win95::ResourceFile* resources = win95::Pc::Current().programs().ResourcesOf(instance);
  g_seen = Seen{instance, arguments, GetCommandLineA(), showCommand, resources == nullptr ? 0 : resources->bytes().size()};
  return 3;
}

// The run must end inside ExitProcess: its result is 42, where reaching the return would give 0.
int WINAPI ExitingEntry(HINSTANCE, HINSTANCE, LPSTR, int) {
  ExitProcess(42);
  return 0;
}

TEST_F(Win95ProgramsTest, ARunHandsTheProgramItsCommandLine) {
  win95::Image image;
  image.entry = RecordingEntry;
  image.resources = {1, 2, 3};

  struct Case {
    std::string commandLine;
    std::string seenCommandLine;
    std::string arguments;
  };
  // An empty command line is replaced by the quoted program path. The arguments start after the
  // program name and the blanks behind it, be they two spaces or a tab, while the full command
  // line keeps those blanks.
  const Case cases[] = {
      {"", "\"D:\\PlaxiNow.exe\"", ""},
      {"D:\\PlaxiNow.exe", "D:\\PlaxiNow.exe", ""},
      {"\"D:\\PlaxiNow.exe\"  -x y", "\"D:\\PlaxiNow.exe\"  -x y", "-x y"},
      {"D:\\PlaxiNow.exe\t-x", "D:\\PlaxiNow.exe\t-x", "-x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commandLine);
    g_seen = Seen{};
    EXPECT_EQ(3, scratch_.pc().Run(image, "D:\\PlaxiNow.exe", c.commandLine).exitCode);
    EXPECT_EQ(c.seenCommandLine, g_seen.commandLine);
    EXPECT_EQ(c.arguments, g_seen.arguments);
    EXPECT_EQ(SW_SHOWNORMAL, g_seen.showCommand);
    ASSERT_NE(nullptr, g_seen.instance);
    EXPECT_EQ(3u, g_seen.resourceBytes);
  }
  EXPECT_EQ(nullptr, programs().ResourcesOf(g_seen.instance)) << "the module is gone with its run";
}

TEST_F(Win95ProgramsTest, ExitProcessEndsTheRunAndThePcStays) {
  win95::Image image;
  image.entry = ExitingEntry;
  scratch_.pc().registry().SetString(HKEY_LOCAL_MACHINE, kKey, "Kept", "1");
  const win95::RunResult first = scratch_.pc().Run(image, "C:\\PlaxiNow.exe");
  EXPECT_EQ(42, first.exitCode);
  EXPECT_FALSE(first.restartedWindows);
  EXPECT_EQ(42, scratch_.pc().Run(image, "C:\\PlaxiNow.exe").exitCode) << "a second run on the same PC";
  EXPECT_TRUE(scratch_.pc().registry().GetValue(HKEY_LOCAL_MACHINE, kKey, "Kept").has_value());
}

}  // namespace
