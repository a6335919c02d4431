// Every road of the launcher once for every call that can fail on it: for each
// family of Win32 calls, the first call fails, then the second, and so on,
// until a run makes fewer calls of the family than the one chosen. After each
// start of the launcher the sweep checks what a person at the PC would hold
// against it: that it ended by itself, closed what it opened, kept its place
// in the installation, and told the user about the failures it must tell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/connect_dialog_run.h"
#include "support/offline_pc.h"
#include "support/online_pc.h"
#include "win95/faults.h"
#include "win95/remote_access.h"
#include "win95/session.h"

namespace {

using testpc::OnlinePc;
using testpc::kCdPromptCaption;
using testpc::kConnectCaption;
using testpc::kResumeValue;
using testpc::kRunnerErrorCaption;
using win95::Fault;
using win95::kRunOnceKey;

constexpr const char kProbeNotStartedLine[] = "Error Starting Network Task From Init Dialog\n";
constexpr const char kAccountSetUp[] = "Psisetup.exe";

// ---- The roads ---------------------------------------------------------------

// One start of the launcher on the road, made as the road makes it (the user
// starting it, or Windows resuming it at log-on); a road is its PC and its
// starts, one after the other on the same PC.
using Start = std::function<win95::RunResult(OnlinePc&)>;

// The PC a road runs on: one on the Internet already, or one that reaches it
// only through a dial-up connection it has yet to set up (an OfflinePc).
enum class Reach { kOnline, kOffline };

struct Road {
  const char* name;
  std::function<void(OnlinePc&)> prepare;  // the PC as the road finds it
  std::vector<Start> starts;
  Reach reach = Reach::kOnline;
};

win95::RunResult StartedByTheUser(OnlinePc& home) { return home.RunLauncher(); }

// Windows at log-on runs the resume command the browser installer's restart
// left: the launcher's path, then its command line.
win95::RunResult ResumedByWindows(OnlinePc& home) {
  const std::string quoted = "\"" + home.launcherPath + "\"";
  return home.pc.Run(testpc::LauncherImage(), home.launcherPath, home.launcherPath + " " + quoted);
}

// The log-on after the restart: Windows runs what its RunOnce key holds,
// the launcher's resume command among it when the first start left one.
win95::RunResult LoggedOnAfterTheRestart(OnlinePc& home) {
  for (const win95::LogOnCommand& command : home.pc.LogOn()) {
    if (command.ran) return command.result;
  }
  return win95::RunResult{};
}

// An offline road's PC, as its preparation is handed it.
testpc::OfflinePc& Offline(OnlinePc& home) { return static_cast<testpc::OfflinePc&>(home); }

// The connection dialog as the network set-up shows it.
win95::RunResult ConnectionDialogShown(OnlinePc& home) {
  testpc::RunConnectDialog(home);
  return win95::RunResult{};
}

// A phonebook with PSINet's entry, its password stored, which RAS dials as
// `steps` say; the user presses Connect and, should the dialog still be
// open after the dial, Cancel until it is gone (a dial that RAS never
// confirmed, its status unreadable, is still under way at the first).
void DialsPsinet(OnlinePc& home, std::vector<win95::DialStep> steps) {
  home.pc.ras().AddEntry({"PSINet Plaxium", "pat", "stored-Secret1", true});
  home.pc.ras().ScriptDial("PSINet Plaxium", std::move(steps));
  home.pc.user().OnDialog(kConnectCaption).Click(IDOK).Wait(5000).Click(IDCANCEL).Wait(1000).Click(IDCANCEL);
}

void InstalledWithADocumentPending(OnlinePc& home) {
  home.InstallProduct();
  home.SetLauncherValue("POIT", "PXI_LAUNCH D:\\plaxium\\NewAccnt.pxi");
}

const std::vector<Road>& Roads() {
  static const std::vector<Road> roads = {
      {"first run online: evaluation, setup, launch", [](OnlinePc&) {}, {StartedByTheUser}},
      {"first run online, then a later run",
       [](OnlinePc&) {},
       {StartedByTheUser, StartedByTheUser}},
      {"first run online, greeted by the welcome dialog",
       [](OnlinePc& home) { home.pc.registry().DeleteValue(HKEY_LOCAL_MACHINE, testpc::kLauncherKey, "ZORT"); },
       {StartedByTheUser}},
      {"first run online with Internet Explorer 1.0: the upgrade, then the setup",
       [](OnlinePc& home) {
         home.SetExplorerVersion("100");
         home.InstallBrowserInstaller();
       },
       {StartedByTheUser}},
      {"first run online without a browser: its installer restarts Windows, the log-on resumes to the setup",
       [](OnlinePc& home) {
         home.RemoveBrowser();
         testpc::BrowserInstallerRun installer;
         installer.restartAfterMs = 15000;
         home.InstallBrowserInstaller(installer);
       },
       {StartedByTheUser, LoggedOnAfterTheRestart}},
      {"installed service, launched by its web address", [](OnlinePc& home) { home.InstallProduct(); },
       {StartedByTheUser}},
      {"installed service, a pending launch document", InstalledWithADocumentPending, {StartedByTheUser}},
      {"a launch document the shell refuses, re-installed",
       [](OnlinePc& home) {
         InstalledWithADocumentPending(home);
         home.pc.shell().SetResult(32);
       },
       {StartedByTheUser}},
      {"first run online, component 16 installed first", [](OnlinePc& home) { home.components = 13; },
       {StartedByTheUser}},
      {"resumed at stage 2 after the browser installer's restart",
       [](OnlinePc& home) {
         home.InstallBrowserInstaller();
         home.SetLauncherValue("NARF", "2");
       },
       {ResumedByWindows}},
      {"connection dialog: PSINet dialled and connected",
       [](OnlinePc& home) { DialsPsinet(home, {{300, RASCS_OpenPort, 0}, {300, RASCS_Connected, 0}}); },
       {ConnectionDialogShown}},
      {"connection dialog: the dial fails, then Cancel",
       [](OnlinePc& home) { DialsPsinet(home, {{300, RASCS_OpenPort, 0}, {300, RASCS_Disconnected, 678}}); },
       {ConnectionDialogShown}},
      {"first run without Internet access: the lookup never answers",
       [](OnlinePc& home) { home.pc.winsock().NeverAnswer(); }, {StartedByTheUser}},
      {"offline from a fresh PC: the drivers, the restart, the log-on that resumes, the dial, the launch",
       [](OnlinePc& home) { home.pc.registry().DeleteValue(HKEY_LOCAL_MACHINE, testpc::kLauncherKey, "ZORT"); },
       {StartedByTheUser, LoggedOnAfterTheRestart},
       Reach::kOffline},
      {"offline, resumed after the drivers' restart: the modem, the account, the dial, the launch",
       [](OnlinePc& home) {
         home.components = 29;
         home.SetLauncherValue("NARF", "1");
         home.SetLauncherValue("ZORT", "1");
       },
       {ResumedByWindows},
       Reach::kOffline},
      {"offline with the drivers and the provider's entry: straight to the connection dialog",
       [](OnlinePc& home) {
         home.components = 29;
         Offline(home).AddProviderEntry();
       },
       {StartedByTheUser},
       Reach::kOffline},
  };
  return roads;
}

// ---- The user ----------------------------------------------------------------

// A user who wants to get through: every message box gets its first button
// (OK, Yes, Retry), the welcome dialog Continue; the probe's progress dialog
// is left to itself, and the modem wizard to the control panel. On a PC that
// is online already the connection dialog gets Cancel (there is no dial-up
// connection to make); on one that is not, the sign-up offer gets OK and the
// connection dialog Connect, then Cancel until it is gone should it still be
// open after the dial. Any other dialog is closed with Escape.
void LetTheUserAnswer(OnlinePc& home, Reach reach) {
  home.pc.user().AnswerOtherBoxes([](const std::string&, const std::vector<int>& buttons) {
    return win95::BoxChoice{buttons.front(), 0};
  });
  home.pc.user().ScriptOtherDialogs([reach](const std::string& caption, win95::DialogScript& script) {
    if (caption == testpc::kProbeCaption) return;
    const bool offline = reach == Reach::kOffline;
    if (caption == testpc::kWelcomeCaption || (offline && caption == testpc::kSignUpCaption)) {
      script.Click(IDOK);
    } else if (caption == kConnectCaption && offline) {
      script.Click(IDOK).Wait(5000).Click(IDCANCEL).Wait(1000).Click(IDCANCEL);
    } else if (caption == kConnectCaption) {
      script.Click(IDCANCEL);
    } else {
      script.PressEscape();
    }
  });
}

// ---- One run of a road -------------------------------------------------------

using Problems = std::vector<std::string>;

struct Box {
  std::string caption;
  std::string text;
  DWORD shownAt = 0;
  bool operator==(const Box& other) const { return caption == other.caption && text == other.text; }
};

struct KeyState {
  std::optional<std::string> narf, zort, resume;
};

struct StartOutcome {
  KeyState before, after;
  std::vector<Box> boxes;             // shown during this start
  Problems problems;                  // what the checks found
  bool ended = false;                 // the start ended by itself
  bool restartedWindows = false;      // the start ended in a restart of Windows
  bool faultHere = false;             // the chosen call failed during this start
  int resumeStage = 0;                // "NARF" = "1" or "2", a stage resumed after a restart, was written
  bool recordedEnd = false;           // "NARF" = "0" written as the record of the connected path's end
  bool leftDriverStage = false;       // "NARF" = "0" written as a resumed run found the drivers present
  bool choiceWithDriverStage = false; // "ZORT" = "1" written after "NARF" = "1"
  std::optional<DWORD> dialledAt;     // the connection dialog ended with a dial
  bool showedWelcome = false;
  bool clearedWelcome = false;        // the product setup's clearing of "ZORT" ran
  std::vector<win95::ProcessStart> programs;  // started during this start
  std::vector<std::string> debugLines;        // written to the debugger during this start
};

struct RoadOutcome {
  std::vector<StartOutcome> starts;
  std::optional<win95::FailedCall> failed;
};

KeyState ReadKey(OnlinePc& home) {
  KeyState state;
  state.narf = home.LauncherValue("NARF");
  state.zort = home.LauncherValue("ZORT");
  const auto resume = home.pc.registry().GetValue(HKEY_CURRENT_USER, kRunOnceKey, kResumeValue);
  if (resume) state.resume = std::string(resume->data.begin(), resume->data.end());
  return state;
}

// What is left open after a start: every handle of a process, key or file
// search, and every library the launcher loaded.
void CheckEverythingClosed(OnlinePc& home, Problems& problems) {
  const struct {
    const char* what;
    size_t open;
  } left[] = {
      {"process handles", home.pc.programs().OpenHandleCount()},
      {"registry keys", home.pc.registry().OpenHandleCount()},
      {"file searches", home.pc.drives().OpenSearchCount()},
      {"references to wsock32.dll", static_cast<size_t>(home.pc.libraries().ReferenceCount("wsock32.dll"))},
      {"references to comctl32.dll", static_cast<size_t>(home.pc.libraries().ReferenceCount("comctl32.dll"))},
      {"references to rasapi32.dll", static_cast<size_t>(home.pc.libraries().ReferenceCount("rasapi32.dll"))},
      {"references to shell32.dll", static_cast<size_t>(home.pc.libraries().ReferenceCount("shell32.dll"))},
  };
  for (const auto& item : left) {
    if (item.open != 0) problems.push_back(std::to_string(item.open) + " " + item.what + " left open");
  }
}

// Where the PC's records stood when a start began.
struct RecordMarks {
  size_t boxes, writes, dialogs, programs, debugLines;
};

RecordMarks MarkRecords(OnlinePc& home) {
  return RecordMarks{home.pc.screen().messageBoxes().size(), home.pc.registry().Writes().size(),
                     home.pc.screen().dialogs().size(), home.pc.programs().Starts().size(),
                     home.pc.system().DebugOutput().size()};
}

template <typename T>
std::vector<T> Since(const std::vector<T>& records, size_t mark) {
  return std::vector<T>(records.begin() + static_cast<std::ptrdiff_t>(mark), records.end());
}

// What the launcher wrote to its key during the start, as the checks need it.
void ReadKeyWrites(const std::vector<win95::RegistryWrite>& writes, StartOutcome& step) {
  for (size_t i = 0; i < writes.size(); ++i) {
    if (writes[i].result != ERROR_SUCCESS) continue;
    const std::string text(writes[i].data.begin(), writes[i].data.end());
    if (writes[i].name == "NARF" && (text == "1" || text == "2")) step.resumeStage = text[0] - '0';
    // The end of the connected path writes the stage, then empties "TROZ" and
    // "POIT" (either of which may be the call that failed).
    const bool recordFollows = i + 1 < writes.size() && (writes[i + 1].name == "TROZ" || writes[i + 1].name == "POIT");
    if (writes[i].name == "NARF" && text == "0" && recordFollows) step.recordedEnd = true;
    if (writes[i].name == "NARF" && text == "0" && !recordFollows) step.leftDriverStage = true;
    if (writes[i].name == "ZORT" && text.rfind("1", 0) == 0 && step.resumeStage == 1) step.choiceWithDriverStage = true;
    if (writes[i].name == "ZORT" && text == std::string(1, '\0')) step.clearedWelcome = true;
  }
}

// What the start left on the PC's records after `marks`.
void ReadWhatHappened(OnlinePc& home, const RecordMarks& marks, StartOutcome& step) {
  for (const auto& box : Since(home.pc.screen().messageBoxes(), marks.boxes)) {
    step.boxes.push_back(Box{box.caption, box.text, box.shownAt});
  }
  ReadKeyWrites(Since(home.pc.registry().Writes(), marks.writes), step);
  for (const auto& dialog : Since(home.pc.screen().dialogs(), marks.dialogs)) {
    if (dialog.caption == testpc::kWelcomeCaption) step.showedWelcome = true;
    if (dialog.caption == kConnectCaption && dialog.ended && dialog.result != IDCANCEL) step.dialledAt = dialog.endedAt;
  }
  step.programs = Since(home.pc.programs().Starts(), marks.programs);
  step.debugLines = Since(home.pc.system().DebugOutput(), marks.debugLines);
}

// One start: it must end by itself, with everything it opened closed.
StartOutcome RunStart(OnlinePc& home, const Start& start) {
  StartOutcome step;
  step.before = ReadKey(home);
  const bool failedBefore = home.pc.faults().Failed().has_value();
  const RecordMarks marks = MarkRecords(home);
  try {
    step.restartedWindows = start(home).restartedWindows;
    step.ended = true;
  } catch (const win95::Stuck& stuck) {
    step.problems.push_back(std::string("stuck: ") + stuck.what());
  } catch (const std::exception& error) {
    step.problems.push_back(std::string("ended by an exception: ") + error.what());
  }
  step.after = ReadKey(home);
  step.faultHere = !failedBefore && home.pc.faults().Failed().has_value();
  ReadWhatHappened(home, marks, step);
  if (step.ended) CheckEverythingClosed(home, step.problems);
  return step;
}

RoadOutcome RunRoadOn(OnlinePc& home, const Road& road, std::optional<Fault> family, int number) {
  road.prepare(home);
  LetTheUserAnswer(home, road.reach);
  if (family) home.pc.faults().FailCall(*family, number);
  RoadOutcome outcome;
  for (const Start& start : road.starts) {
    outcome.starts.push_back(RunStart(home, start));
    if (!outcome.starts.back().ended) break;
  }
  outcome.failed = home.pc.faults().Failed();
  return outcome;
}

RoadOutcome RunRoad(const Road& road, std::optional<Fault> family, int number) {
  if (road.reach == Reach::kOffline) {
    testpc::OfflinePc home;
    return RunRoadOn(home, road, family, number);
  }
  OnlinePc home;
  return RunRoadOn(home, road, family, number);
}

// ---- What a faulty run must still keep ----------------------------------------

// The install stage as the launcher reads it: a missing value is stage 0.
int StageOf(const std::optional<std::string>& narf) {
  if (!narf || narf->empty() || (*narf)[0] < '0' || (*narf)[0] > '9') return 0;
  return (*narf)[0] - '0';
}

bool HasWelcomeChoice(const std::optional<std::string>& zort) {
  return zort && !zort->empty() && (*zort)[0] != '0' && (*zort)[0] != '\0';
}

bool IsResumeEntryWrite(const win95::FailedCall& call) {
  return call.call.find(kResumeValue) != std::string::npos || call.call.find("RunOnce") != std::string::npos;
}

// A write of the launcher key that did not happen because a call of it
// failed: the set of `value`, or the opening of the launcher key for it.
bool IsLauncherKeyWrite(const win95::FailedCall& call, const std::string& value) {
  return call.call == "RegSetValueExA " + value ||
         (call.family == Fault::kRegistryOpen && call.call.find(testpc::kLauncherKey) != std::string::npos);
}

// The launcher key after the start is never worse than before it: the stage
// only goes back where the launcher's rules take it back (the record at the
// end of the connected path with a launch document, a run resumed after the
// drivers' restart that finds them present, and a browser offer accepted
// again because the browser is still missing), the welcome choice is only
// given up where the rules give it up (the product setup clears it) or the
// user made it again in the welcome dialog, and a stage that the next start
// must be resumed at has its resume entry, unless writing that entry was the
// call that failed. The drivers' stage comes with the welcome choice "1", so
// that the resumed run does not greet the user again.
void CheckLauncherKey(const StartOutcome& step, const std::optional<win95::FailedCall>& failed, Problems& problems) {
  const int before = StageOf(step.before.narf), after = StageOf(step.after.narf);
  const bool driversFound = before == 1 && after == 0 && step.leftDriverStage;
  const bool browserOfferAccepted = after == 2 && step.resumeStage == 2;
  if (after < before && !step.recordedEnd && !driversFound && !browserOfferAccepted) {
    problems.push_back("the install stage went back from " + std::to_string(before) + " to " + std::to_string(after));
  }
  if (step.resumeStage == 1 && !step.choiceWithDriverStage &&
      !(step.faultHere && failed && IsLauncherKeyWrite(*failed, "ZORT"))) {
    problems.push_back("stage 1 was written without the welcome choice \"1\"");
  }
  if (HasWelcomeChoice(step.before.zort) && !HasWelcomeChoice(step.after.zort) && !step.clearedWelcome &&
      !step.showedWelcome) {
    problems.push_back("the welcome choice \"ZORT\" was lost");
  }
  if (step.resumeStage != 0 && !step.after.resume && !(step.faultHere && failed && IsResumeEntryWrite(*failed))) {
    problems.push_back("stage " + std::to_string(step.resumeStage) + " was written without the resume entry");
  }
}

bool Shown(const StartOutcome& step, const std::string& caption) {
  return std::any_of(step.boxes.begin(), step.boxes.end(), [&](const Box& box) { return box.caption == caption; });
}

bool ShownSince(const StartOutcome& step, DWORD since, const std::function<bool(const Box&)>& which) {
  return std::any_of(step.boxes.begin(), step.boxes.end(),
                     [&](const Box& box) { return box.shownAt >= since && which(box); });
}

// Windows restarted after the drivers closes every program without asking
// it: only after the user has seen the warning to close them first.
void CheckDriversRestartWarned(const StartOutcome& step, Problems& problems) {
  const bool warned = ShownSince(step, 0, [](const Box& box) { return box.text == testpc::kRestartText; });
  if (step.restartedWindows && Shown(step, testpc::kDriversCaption) && !warned) {
    problems.push_back("Windows was restarted after the drivers without the warning to close every program");
  }
}

// The launcher's questions whose yes starts a program: the browser offers
// and the offer to re-install after a failed launch.
const struct {
  const char* caption;
  const char* program;
} kQuestions[] = {
    {testpc::kInstallBrowserCaption, "msie20.exe"},
    {testpc::kUpgradeBrowserCaption, "msie20.exe"},
    {testpc::kLauncherCaption, "Setup.exe"},
};

// A program of the CD that cannot be started is the runner's error message.
void CheckStartFailureTold(const StartOutcome& step, const win95::FailedCall& failed, Problems& problems) {
  if (failed.call.find("\\plaxium\\") != std::string::npos && !Shown(step, kRunnerErrorCaption)) {
    problems.push_back("the program that could not be started was not reported");
  }
}

// A question that could not be asked is no yes: the program that a yes
// starts does not run.
void CheckNoQuestionTakenAsYes(const StartOutcome& step, const win95::FailedCall& failed, Problems& problems) {
  for (const auto& question : kQuestions) {
    if (failed.call != std::string("MessageBoxA ") + question.caption) continue;
    for (const auto& program : step.programs) {
      const std::string line = program.commandLine.value_or("");
      if (program.startedAt >= failed.at && line.find(question.program) != std::string::npos) {
        problems.push_back("a question never asked was taken as a yes: " + line);
      }
    }
  }
}

// A failed write or copy is not reported, and the start goes on as it would
// have; so does a start that cannot make the mutex that tells whether
// another launcher runs.
void CheckNotReported(const StartOutcome& step, const StartOutcome& clean, Problems& problems) {
  if (step.boxes != clean.boxes) problems.push_back("a failed write or copy changed what the user was told");
}

// A first probe that cannot start is only a line for the debugger, and one
// that fails ends without a message. A second probe, after the dial, that
// cannot start has failed as surely as one that finds no connection: the
// user is told so.
void CheckProbeFailureQuiet(const StartOutcome& step, const win95::FailedCall& failed, Problems& problems) {
  const bool probeCannotStart = failed.family != Fault::kTimer || failed.call == "SetTimer 1";
  if (step.dialledAt && failed.at >= *step.dialledAt) {
    const bool told =
        ShownSince(step, failed.at, [](const Box& box) { return box.text == testpc::kConnectionNotWorkingText; });
    if (probeCannotStart && !told) problems.push_back("a second probe that could not start was not told");
    return;
  }
  if (probeCannotStart &&
      std::find(step.debugLines.begin(), step.debugLines.end(), kProbeNotStartedLine) == step.debugLines.end()) {
    problems.push_back("a probe that could not start left no line for the debugger");
  }
  for (const Box& box : step.boxes) {
    if (box.text == testpc::kConnectionNotWorkingText) problems.push_back("a failed first probe was reported");
  }
}

// A welcome dialog that cannot be made ends the launcher, silently.
void CheckWelcomeFailureSilent(const StartOutcome& step, const win95::FailedCall& failed, Problems& problems) {
  if (failed.call != "DialogBoxParamA " + std::to_string(testpc::kWelcomeTemplate)) return;
  for (const Box& box : step.boxes) {
    if (box.shownAt >= failed.at) problems.push_back("the launcher went on without its welcome dialog: " + box.caption);
  }
  if (!step.programs.empty()) problems.push_back("the launcher went on without its welcome dialog");
}

// A file of the CD that cannot be found is the CD prompt (the CD seems to
// have gone) or, for a program the runner was to start, its error message.
void CheckMissingCdFileTold(const StartOutcome& step, const win95::FailedCall& failed, Problems& problems) {
  if (failed.call.rfind("FindFirstFileA D:\\", 0) != 0) return;
  const bool told = ShownSince(step, failed.at, [](const Box& box) {
    return box.caption == kCdPromptCaption || box.caption == kRunnerErrorCaption;
  });
  if (!told) problems.push_back("a file of the CD that could not be found was not told");
}

// A welcome choice that cannot be read shows the welcome dialog.
void CheckUnreadWelcomeChoiceAsks(const StartOutcome& step, const win95::FailedCall& failed, Problems& problems) {
  if (failed.call == "RegQueryValueExA ZORT" && !step.showedWelcome) {
    problems.push_back("an unreadable welcome choice did not show the welcome dialog");
  }
}

// A dial that RAS refuses at once shows no message: the connection dialog is
// ready for another try.
void CheckRefusedDialQuiet(const StartOutcome& step, const win95::FailedCall& failed, Problems& problems) {
  if (failed.call != "RasDialA") return;
  for (const Box& box : step.boxes) {
    if (box.shownAt >= failed.at) problems.push_back("a dial refused at once was told: " + box.text);
  }
}

// A restart that Windows refuses is told in the system's error box; the
// stage is written already, so the user's own restart resumes.
void CheckRefusedRestartTold(const StartOutcome& step, const win95::FailedCall& failed, Problems& problems) {
  if (!ShownSince(step, failed.at, [](const Box& box) {
        return box.caption == testpc::kWindowsErrorCaption && box.text == testpc::kRestartFailedText;
      })) {
    problems.push_back("a refused restart was not told");
  }
}

// The modem wizard that could not be started, or whose process could not be
// waited for, is passed over without a word: the account set-up follows.
void CheckModemWizardFailurePassedOver(const StartOutcome& step, const StartOutcome& clean,
                                       const win95::FailedCall& failed, Problems& problems) {
  CheckNotReported(step, clean, problems);
  const bool accountSetUpRan = std::any_of(step.programs.begin(), step.programs.end(), [&](const auto& program) {
    return program.startedAt >= failed.at && program.commandLine.value_or("").find(kAccountSetUp) != std::string::npos;
  });
  if (!accountSetUpRan) problems.push_back("the network set-up stopped at the modem wizard");
}

bool IsModemWizardCall(const win95::FailedCall& failed) {
  return failed.call.find("CONTROL.EXE") != std::string::npos || failed.call.rfind("OpenProcess ", 0) == 0;
}

// What the user must have been told about the failed call, where the
// launcher's rules fix it.
void CheckWhatTheUserWasTold(const StartOutcome& step, const StartOutcome& clean, const win95::FailedCall& failed,
                             Problems& problems) {
  switch (failed.family) {
    case Fault::kProcessStart:
      if (IsModemWizardCall(failed)) return CheckModemWizardFailurePassedOver(step, clean, failed, problems);
      return CheckStartFailureTold(step, failed, problems);
    case Fault::kMessageBox:
      return CheckNoQuestionTakenAsYes(step, failed, problems);
    case Fault::kFileFind:
      return CheckMissingCdFileTold(step, failed, problems);
    case Fault::kRegistryQuery:
      return CheckUnreadWelcomeChoiceAsks(step, failed, problems);
    case Fault::kRegistrySet:
    case Fault::kFileCopy:
    case Fault::kMutex:
      return CheckNotReported(step, clean, problems);
    case Fault::kWinsockStartup:
    case Fault::kWinsockLookup:
    case Fault::kTimer:
      return CheckProbeFailureQuiet(step, failed, problems);
    case Fault::kWindowCreate:
      return CheckWelcomeFailureSilent(step, failed, problems);
    case Fault::kRas:
      return CheckRefusedDialQuiet(step, failed, problems);
    case Fault::kRestart:
      return CheckRefusedRestartTold(step, failed, problems);
    default:
      return;
  }
}

std::string Describe(const Road& road, const RoadOutcome& outcome, size_t start) {
  std::ostringstream line;
  line << road.name << ", start " << start + 1;
  if (outcome.failed) {
    line << ", " << win95::FaultName(outcome.failed->family) << " call " << outcome.failed->number << " ("
         << outcome.failed->call << ")";
  }
  return line.str();
}

Problems FindProblems(const Road& road, const RoadOutcome& outcome, const RoadOutcome& clean) {
  Problems found;
  for (size_t i = 0; i < outcome.starts.size(); ++i) {
    StartOutcome step = outcome.starts[i];
    const StartOutcome& cleanStep = clean.starts[i];
    CheckLauncherKey(step, outcome.failed, step.problems);
    CheckDriversRestartWarned(step, step.problems);
    if (step.faultHere && outcome.failed) CheckWhatTheUserWasTold(step, cleanStep, *outcome.failed, step.problems);
    for (const std::string& problem : step.problems) found.push_back(Describe(road, outcome, i) + ": " + problem);
  }
  return found;
}

constexpr Fault kFamilies[] = {
    Fault::kRegistryOpen, Fault::kRegistryQuery,   Fault::kRegistrySet,   Fault::kFileFind, Fault::kFileCopy,
    Fault::kProcessStart, Fault::kWindowCreate,    Fault::kMessageBox,    Fault::kTimer,    Fault::kMemory,
    Fault::kWinsockStartup, Fault::kWinsockLookup, Fault::kRas,           Fault::kRestart,  Fault::kMutex,
};
static_assert(sizeof(kFamilies) / sizeof(kFamilies[0]) == win95::kFaultFamilies, "every family is swept");

// One test for each road, so that the roads are swept side by side.
class FaultSweep : public ::testing::TestWithParam<size_t> {};

TEST_P(FaultSweep, EveryCallOfTheRoadFailsInTurn) {
  const Road& road = Roads()[GetParam()];
  Problems problems;
  int runs = 0, callsFailed = 0;
  int failedByFamily[win95::kFaultFamilies] = {};
  const RoadOutcome clean = RunRoad(road, std::nullopt, 0);
  ++runs;
  const auto cleanProblems = FindProblems(road, clean, clean);
  ASSERT_TRUE(cleanProblems.empty()) << "the road itself fails: " << cleanProblems.front();
  for (Fault family : kFamilies) {
    for (int number = 1;; ++number) {
      const RoadOutcome outcome = RunRoad(road, family, number);
      ++runs;
      if (!outcome.failed) break;
      ++callsFailed;
      ++failedByFamily[static_cast<size_t>(family)];
      const auto found = FindProblems(road, outcome, clean);
      problems.insert(problems.end(), found.begin(), found.end());
    }
  }
  std::printf("fault sweep of \"%s\": %d runs, %d calls failed, %zu problems\n", road.name, runs, callsFailed,
              problems.size());
  for (Fault family : kFamilies) {
    std::printf("  %s: %d calls failed\n", win95::FaultName(family), failedByFamily[static_cast<size_t>(family)]);
  }
  EXPECT_GT(callsFailed, 0);
  std::string report;
  for (size_t i = 0; i < problems.size() && i < 40; ++i) report += "  " + problems[i] + "\n";
  EXPECT_TRUE(problems.empty()) << problems.size() << " problems, the first ones:\n" << report;
}

// The test's name is the road's: its letters and digits, each run of
// anything else an underscore.
std::string RoadTestName(const ::testing::TestParamInfo<size_t>& info) {
  std::string name;
  for (const char* c = Roads()[info.param].name; *c != '\0'; ++c) {
    const bool kept = std::isalnum(static_cast<unsigned char>(*c)) != 0;
    if (kept) {
      name += *c;
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  if (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, FaultSweep, ::testing::Range<size_t>(0, Roads().size()), RoadTestName);

}  // namespace
