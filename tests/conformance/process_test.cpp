// CreateProcessA: how the program is found from the command line, what the
// child sees, exit codes, handles and waits.
#include <cstring>
#include <string>
#include <vector>

#include "fixture.h"

namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return text;
}

// A started child's handles, closed when the test is done with them.
struct Started {
  BOOL created = FALSE;
  DWORD error = 0;
  PROCESS_INFORMATION info{};

  ~Started() {
    if (!created) return;
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
  }
};

class ProcessTest : public ConformanceTest {
 protected:
  void SetUp() override {
    child_ = Scratch() + "\\child.exe";
    output_ = Scratch() + "\\out.txt";
    InstallChild(child_);
  }

  void Start(Started& started, const char* applicationName, const std::string& commandLine) {
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    STARTUPINFOA startup;
    std::memset(&startup, 0, sizeof(startup));
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    std::memset(&started.info, 0xcc, sizeof(started.info));
    SetLastError(0xdeadbeef);
    started.created = CreateProcessA(applicationName, line.data(), nullptr, nullptr, FALSE, CREATE_NEW_PROCESS_GROUP,
                                     nullptr, nullptr, &startup, &started.info);
    started.error = GetLastError();
  }

  // Runs the command line to its end; the child's exit code.
  DWORD RunToEnd(const char* applicationName, const std::string& commandLine) {
    Started started;
    Start(started, applicationName, commandLine);
    EXPECT_TRUE(started.created) << commandLine << " error " << started.error;
    if (!started.created) return 0xdeadbeef;
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(started.info.hProcess, INFINITE));
    DWORD code = 0xdeadbeef;
    EXPECT_TRUE(GetExitCodeProcess(started.info.hProcess, &code));
    return code;
  }

  // The child's report: its command line, then its own path.
  std::vector<std::string> Report() const {
    std::vector<std::string> lines;
    std::string text = FileText(output_);
    for (size_t end; (end = text.find('\n')) != std::string::npos; text.erase(0, end + 1)) {
      lines.push_back(text.substr(0, end));
    }
    return lines;
  }

  std::string child_;
  std::string output_;
};

TEST_F(ProcessTest, ExitCodesComeBackAsTheChildGaveThem) {
  for (DWORD code : {0u, 7u, 29u, 259u}) {
    EXPECT_EQ(code, RunToEnd(nullptr, child_ + " exit=" + std::to_string(code))) << code;
  }
}

TEST_F(ProcessTest, TheChildSeesTheCommandLineAsPassed) {
  struct Case {
    const char* applicationName;
    std::string commandLine;
  };
  const std::string args = " exit=3 out=" + output_;
  const Case cases[] = {
      {nullptr, child_ + args},
      {nullptr, "\"" + child_ + "\"" + args},
      {nullptr, child_.substr(0, child_.size() - 4) + args},
      {nullptr, child_ + "  " + args},
      {child_.c_str(), "anything" + args},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commandLine);
    EXPECT_EQ(3u, RunToEnd(c.applicationName, c.commandLine));
    const std::vector<std::string> report = Report();
    ASSERT_EQ(2u, report.size());
    EXPECT_EQ(c.commandLine, report[0]);
    EXPECT_EQ(Lower(child_), Lower(report[1]));
  }
}

TEST_F(ProcessTest, AnUnquotedPathWithABlankStartsTheShortestProgramThatExists) {
  const std::string spaced = Scratch() + "\\two words\\child.exe";
  const std::string shorter = Scratch() + "\\two.exe";
  InstallChild(spaced);
  InstallChild(shorter);
  const std::string args = " exit=4 out=" + output_;

  EXPECT_EQ(4u, RunToEnd(nullptr, spaced + args));
  ASSERT_EQ(2u, Report().size());
  EXPECT_EQ(Lower(shorter), Lower(Report()[1]));
  EXPECT_EQ(spaced + args, Report()[0]);

  EXPECT_EQ(4u, RunToEnd(nullptr, "\"" + spaced + "\"" + args));
  ASSERT_EQ(2u, Report().size());
  EXPECT_EQ(Lower(spaced), Lower(Report()[1]));
}

TEST_F(ProcessTest, FailedStarts) {
  PutFile(Scratch() + "\\text.exe", "this is not a program at all, just text\r\n");
  struct Case {
    const char* applicationName;
    std::string commandLine;
    DWORD error;
  };
  const std::string withoutExtension = child_.substr(0, child_.size() - 4);
  const Case cases[] = {
      {nullptr, Scratch() + "\\missing.exe 1", ERROR_FILE_NOT_FOUND},
      {nullptr, Scratch() + "\\nodir\\missing.exe 1", ERROR_FILE_NOT_FOUND},
      {nullptr, Scratch() + "\\text.exe 1", ERROR_BAD_EXE_FORMAT},
      {nullptr, "  " + child_, ERROR_FILE_NOT_FOUND},
      {withoutExtension.c_str(), "x", ERROR_FILE_NOT_FOUND},
  };
  for (const Case& c : cases) {
    Started started;
    Start(started, c.applicationName, c.commandLine);
    EXPECT_FALSE(started.created) << c.commandLine;
    EXPECT_EQ(c.error, started.error) << c.commandLine;
  }
}

TEST_F(ProcessTest, ARunningChildIsStillActiveUntilItEnds) {
  Started started;
  Start(started, nullptr, child_ + " exit=5 wait=1500");
  ASSERT_TRUE(started.created) << started.error;
  EXPECT_NE(started.info.hProcess, started.info.hThread);
  EXPECT_NE(started.info.dwProcessId, 0u);

  DWORD code = 0xdeadbeef;
  EXPECT_TRUE(GetExitCodeProcess(started.info.hProcess, &code));
  EXPECT_EQ(DWORD{STILL_ACTIVE}, code);
  EXPECT_EQ(DWORD{WAIT_TIMEOUT}, WaitForSingleObject(started.info.hProcess, 0));
  EXPECT_EQ(DWORD{WAIT_TIMEOUT}, WaitForSingleObject(started.info.hProcess, 20));
  HANDLE handles[] = {started.info.hProcess};
  EXPECT_EQ(DWORD{WAIT_TIMEOUT}, MsgWaitForMultipleObjects(1, handles, FALSE, 20, QS_ALLINPUT));

  HANDLE opened = OpenProcess(PROCESS_QUERY_INFORMATION | SYNCHRONIZE, FALSE, started.info.dwProcessId);
  ASSERT_NE(nullptr, opened);
  EXPECT_NE(started.info.hProcess, opened);

  EXPECT_EQ(WAIT_OBJECT_0, MsgWaitForMultipleObjects(1, handles, FALSE, INFINITE, QS_ALLINPUT));
  EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(started.info.hThread, 0)) << "the thread ended with the process";
  EXPECT_TRUE(GetExitCodeProcess(opened, &code));
  EXPECT_EQ(5u, code);
  EXPECT_TRUE(CloseHandle(opened));
}

// How a program waits for a process it knows only by its id (the process
// that owns a window it found).
TEST_F(ProcessTest, AProcessOpenedOnlyToWaitForItSignalsWhenItEnds) {
  Started started;
  Start(started, nullptr, child_ + " exit=3 wait=300");
  ASSERT_TRUE(started.created) << started.error;
  const HANDLE opened = OpenProcess(SYNCHRONIZE, FALSE, started.info.dwProcessId);
  ASSERT_NE(nullptr, opened);
  EXPECT_EQ(DWORD{WAIT_TIMEOUT}, WaitForSingleObject(opened, 0));
  EXPECT_EQ(WAIT_OBJECT_0, MsgWaitForMultipleObjects(1, &opened, FALSE, INFINITE, QS_ALLINPUT));
  EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(opened, 0)) << "and stays signalled";
  EXPECT_TRUE(CloseHandle(opened));

  SetLastError(0xdeadbeef);
  EXPECT_EQ(nullptr, OpenProcess(SYNCHRONIZE, FALSE, 0x7ffff0)) << "no such process";
  EXPECT_EQ(DWORD{ERROR_INVALID_PARAMETER}, GetLastError());
}

TEST_F(ProcessTest, AClosedHandleIsInvalid) {
  Started started;
  Start(started, nullptr, child_ + " exit=1");
  ASSERT_TRUE(started.created) << started.error;
  WaitForSingleObject(started.info.hProcess, INFINITE);
  EXPECT_TRUE(CloseHandle(started.info.hThread));
  EXPECT_TRUE(CloseHandle(started.info.hProcess));
  started.created = FALSE;

  DWORD code = 0xdeadbeef;
  SetLastError(0xdeadbeef);
  EXPECT_FALSE(GetExitCodeProcess(started.info.hProcess, &code));
  EXPECT_EQ(DWORD{ERROR_INVALID_HANDLE}, GetLastError());
  EXPECT_EQ(0xdeadbeefu, code) << "the exit code is left alone";
  SetLastError(0xdeadbeef);
  EXPECT_EQ(WAIT_FAILED, WaitForSingleObject(started.info.hProcess, 0));
  EXPECT_EQ(DWORD{ERROR_INVALID_HANDLE}, GetLastError());
  HANDLE handles[] = {started.info.hProcess};
  EXPECT_EQ(WAIT_FAILED, MsgWaitForMultipleObjects(1, handles, FALSE, 0, QS_ALLINPUT));
}

TEST_F(ProcessTest, WaitsWithoutHandlesTimeOut) {
  EXPECT_EQ(DWORD{WAIT_TIMEOUT}, MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT));
  SetLastError(0xdeadbeef);
  EXPECT_EQ(nullptr, OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, 0));
  EXPECT_EQ(DWORD{ERROR_INVALID_PARAMETER}, GetLastError());
}

}  // namespace
