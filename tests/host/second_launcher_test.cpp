// Two launchers on one PC: a second start while a launcher runs (a
// double-click more, AutoPlay and a click, the resume entry at a log-on)
// brings the running one's waiting window back in front of the window that
// covered it and ends, touching nothing; the first goes on as if alone.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/online_pc.h"

namespace {

using testpc::OnlinePc;

// The window the user starts the launcher from, which covers the running
// launcher's windows by the time of the second start.
constexpr const char kExplorerCaption[] = "Exploring - Plaxium (D:)";
// How long the user takes over each answer while the second start happens.
constexpr DWORD kUserTakesMs = 2000;

// Runs `action` once, soon after a visible top-level window has `caption`,
// as a person does who acts on what they see.
void WhenShown(win95::Pc& pc, const std::string& caption, std::function<void()> action) {
  pc.clock().Schedule(100, [&pc, caption, action] {
    const HWND window = FindWindowA(nullptr, caption.c_str());
    if (window != nullptr && IsWindowVisible(window)) {
      action();
    } else {
      WhenShown(pc, caption, action);
    }
  });
}

// What a run of the launcher did on the PC, to compare a run beside a
// second start with the same run alone.
struct Outcome {
  int exitCode = 0;
  std::vector<std::string> programs;
  std::vector<std::string> writes;
  std::vector<std::string> opened;
  std::vector<std::string> boxes;
};

Outcome OutcomeOf(OnlinePc& home, const win95::RunResult& result) {
  Outcome outcome;
  outcome.exitCode = result.exitCode;
  for (const auto& start : home.pc.programs().Starts()) outcome.programs.push_back(start.commandLine.value_or(""));
  for (const auto& write : home.pc.registry().Writes()) {
    outcome.writes.push_back(write.key + "\\" + write.name + " = " +
                             testpc::Bytes(std::string(write.data.begin(), write.data.end())));
  }
  for (const auto& execution : home.pc.shell().Executions()) outcome.opened.push_back(execution.file.value_or(""));
  for (const auto& box : home.pc.screen().messageBoxes()) outcome.boxes.push_back(box.caption);
  return outcome;
}

// What the PC had recorded before and after the second start. The
// registry's write record holds every change of the AutoRun policy too.
struct Snapshot {
  size_t writes, starts, executions, libraryCalls;

  explicit Snapshot(OnlinePc& home)
      : writes(home.pc.registry().Writes().size()),
        starts(home.pc.programs().Starts().size()),
        executions(home.pc.shell().Executions().size()),
        libraryCalls(home.pc.libraries().Calls().size()) {}
};

struct SecondStart {
  bool ran = false;
  int exitCode = -1;
  std::string front;  // the caption of the active window once it had ended
  std::optional<Snapshot> before, after;
};

// Starts the second launcher as `start` says, right after the user's
// Explorer window came to the front.
void StartSecond(OnlinePc& home, HWND explorer, SecondStart& second, const std::function<int(OnlinePc&)>& start) {
  SetForegroundWindow(explorer);
  second.before.emplace(home);
  second.exitCode = start(home);
  second.ran = true;
  second.after.emplace(home);
  const auto front = home.pc.desktop().Look(GetActiveWindow());
  second.front = front ? front->caption : "";
}

int StartedByHand(OnlinePc& home) { return home.RunLauncher().exitCode; }

// Windows runs the RunOnce key at a log-on; its resume entry is the second.
int StartedByTheLogOn(OnlinePc& home) {
  const std::vector<win95::LogOnCommand> commands = home.pc.LogOn();
  EXPECT_EQ(commands.size(), 1u);
  if (commands.empty() || !commands[0].ran) return -1;
  EXPECT_EQ(commands[0].program, home.launcherPath);
  return commands[0].result.exitCode;
}

struct Case {
  const char* name;
  // The PC and its user: the first run's road, each answer taking its time.
  std::function<void(OnlinePc&)> prepare;
  // The window the second start waits for, and how it comes.
  const char* whenShown;
  std::function<int(OnlinePc&)> start;
  // The caption of the window in front once the second has ended.
  const char* front;
};

void UserAnswersTheGreeting(OnlinePc& home) {
  home.pc.user().Answer(testpc::kGreetingCaption, IDOK).After(kUserTakesMs);
}

const Case kCases[] = {
    {"at the welcome dialog",
     [](OnlinePc& home) {
       home.pc.registry().DeleteValue(HKEY_LOCAL_MACHINE, testpc::kLauncherKey, "ZORT");
       home.pc.user().OnDialog(testpc::kWelcomeCaption).Wait(kUserTakesMs).Click(IDOK);
       UserAnswersTheGreeting(home);
     },
     testpc::kWelcomeCaption, StartedByHand, testpc::kWelcomeCaption},
    {"at the CD prompt of start-up",
     [](OnlinePc& home) {
       home.EjectCd();
       home.pc.user().Answer(testpc::kCdPromptCaption, IDOK).After(kUserTakesMs).Doing([&home] {
         home.InsertCd();
         home.InstallSetupProgram();
       });
       UserAnswersTheGreeting(home);
     },
     testpc::kCdPromptCaption, StartedByHand, testpc::kCdPromptCaption},
    {"at the stage greeting", UserAnswersTheGreeting, testpc::kGreetingCaption, StartedByHand,
     testpc::kGreetingCaption},
    // The main dialog is hidden, and the prompt has no owner.
    {"at the CD prompt after the component's installation",
     [](OnlinePc& home) {
       home.components = 13;
       UserAnswersTheGreeting(home);
       home.pc.user().Answer(testpc::kCdPromptCaption, IDOK).After(kUserTakesMs);
     },
     testpc::kCdPromptCaption, StartedByHand, testpc::kCdPromptCaption},
    // Nothing of the launcher is shown while it waits for the setup program.
    {"while the setup program's window is up", UserAnswersTheGreeting, testpc::kSetupWindowTitle, StartedByHand,
     kExplorerCaption},
    {"from the resume entry at a log-on, at the probe's progress dialog",
     [](OnlinePc& home) {
       home.pc.registry().SetString(HKEY_CURRENT_USER, win95::kRunOnceKey, testpc::kResumeValue,
                                    testpc::kResumeCommand);
       home.pc.winsock().AnswerLookups(5000, 0);
       UserAnswersTheGreeting(home);
     },
     testpc::kProbeCaption, StartedByTheLogOn, testpc::kProbeCaption},
};

TEST(SecondLauncher, BringsTheRunningOneForwardAndEndsTouchingNothing) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Outcome aloneOutcome;
    {
      OnlinePc alone;
      c.prepare(alone);
      aloneOutcome = OutcomeOf(alone, alone.RunLauncher());
    }

    OnlinePc home;
    c.prepare(home);
    const HWND explorer = home.pc.desktop().OpenForeignWindow(kExplorerCaption, "ExploreWClass");
    SecondStart second;
    WhenShown(home.pc, c.whenShown, [&] { StartSecond(home, explorer, second, c.start); });
    const Outcome outcome = OutcomeOf(home, home.RunLauncher());

    ASSERT_TRUE(second.ran);
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(second.front, c.front);
    EXPECT_EQ(second.after->writes, second.before->writes) << "the second wrote to the registry";
    EXPECT_EQ(second.after->starts, second.before->starts) << "the second ran a program";
    EXPECT_EQ(second.after->executions, second.before->executions) << "the second opened something";
    EXPECT_EQ(second.after->libraryCalls, second.before->libraryCalls) << "the second loaded a library";

    EXPECT_EQ(outcome.exitCode, aloneOutcome.exitCode);
    EXPECT_EQ(outcome.programs, aloneOutcome.programs);
    EXPECT_EQ(outcome.writes, aloneOutcome.writes);
    EXPECT_EQ(outcome.opened, aloneOutcome.opened);
    EXPECT_EQ(outcome.boxes, aloneOutcome.boxes);
    EXPECT_EQ(home.pc.user().Unfinished(), "");
  }
}

// The first launcher's claim goes with it: the next start greets the user.
TEST(SecondLauncher, ALauncherStartedAfterTheFirstEndedRunsAsUsual) {
  OnlinePc home;
  EXPECT_EQ(home.RunStartUp().exitCode, 0);
  EXPECT_EQ(home.RunStartUp().exitCode, 0);
  EXPECT_EQ(home.MessageBoxes(testpc::kGreetingCaption).size(), 2u);
  EXPECT_EQ(home.pc.user().Unfinished(), "");
}

}  // namespace
