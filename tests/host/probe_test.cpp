// The connectivity probe: six seconds for a lookup of the service's host, the
// progress dialog with its Cancel button, and what each outcome leads to.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/online_pc.h"
#include "support/uptime.h"
#include "win95/clock.h"
#include "win95/faults.h"

namespace {

using testpc::OnlinePc;

constexpr int kHostNotFound = 11001;
constexpr int kSignUpTemplate = 130;

// The loads of the common controls, by the name each asked for.
std::vector<std::string> CommonControlsLoads(OnlinePc& home) {
  std::vector<std::string> loads;
  for (const win95::LibraryCall& call : home.pc.libraries().Calls()) {
    if (call.kind == win95::LibraryCall::Kind::kLoad && call.name.find("comctl32") != std::string::npos) {
      loads.push_back(call.name);
    }
  }
  return loads;
}

// The probe starts as soon as the user has passed the greeting.
DWORD ProbeStart(OnlinePc& home) {
  return home.MessageBoxes(testpc::kGreetingCaption).at(0).answeredAt;
}

struct ProbeCase {
  const char* name;
  int answerAfterMs;  // -1: never
  int error;
  bool connected;           // the connected path ran (the evaluation program)
  bool progressShown;
  int lastBarPosition;
  DWORD startTicks = 0;  // the PC's tick count as the test starts
};

TEST(Probe, OutcomesOfTheLookup) {
  const ProbeCase cases[] = {
      {"resolved within a second", 800, 0, true, false, 0},
      {"resolved after four seconds", 4200, 0, true, true, 4},
      {"failed after two seconds", 2100, kHostNotFound, false, true, 2},
      {"no answer: the sixth tick", -1, 0, false, true, 5},
      {"resolved after two seconds, on a PC up 49.7 days whose tick count wraps meanwhile", 2100, 0, true, true, 2,
       testpc::WrapsAfter(1500)},
  };
  for (const ProbeCase& c : cases) {
    SCOPED_TRACE(c.name);
    OnlinePc home;
    home.pc.clock().StartAt(c.startTicks);
    if (c.answerAfterMs < 0) {
      home.pc.winsock().NeverAnswer();
    } else {
      home.pc.winsock().AnswerLookups(static_cast<DWORD>(c.answerAfterMs), c.error);
    }
    home.pc.user().Answer(testpc::kGreetingCaption, IDOK);
    if (!c.connected) home.GiveUpNetworkSetUp();

    home.RunLauncher();

    // Either the connected path or the network set-up ran after the probe.
    EXPECT_EQ(home.setupRuns, c.connected ? 1 : 0);
    EXPECT_EQ(home.Dialogs(kSignUpTemplate).size(), c.connected ? 0u : 1u);
    const auto probeDialogs = home.Dialogs(testpc::kProbeTemplate);
    ASSERT_EQ(probeDialogs.size(), c.progressShown ? 1u : 0u);
    if (c.progressShown) {
      EXPECT_TRUE(probeDialogs[0].ended);
      int last = -1;
      for (const auto& bar : home.pc.screen().progress()) {
        if (bar.dialog != probeDialogs[0].window) continue;
        EXPECT_EQ(bar.lower, 0);
        EXPECT_EQ(bar.upper, 5);
        last = bar.position;
      }
      EXPECT_EQ(last, c.lastBarPosition);
    }
    // The common controls come with the progress dialog and go with the run.
    EXPECT_EQ(CommonControlsLoads(home).size(), c.progressShown ? 1u : 0u);
    EXPECT_EQ(home.pc.libraries().ReferenceCount("comctl32.dll"), 0);
    // Every probe ends with the lookup settled and Winsock let go.
    EXPECT_EQ(home.pc.libraries().ReferenceCount("wsock32.dll"), 0);
    EXPECT_EQ(home.pc.winsock().Startups().size(), home.pc.winsock().Cleanups().size());
  }
}

// A lookup that gets no answer is cancelled, on the sixth tick or when the
// user cancels the progress dialog, and the dialog ends then. The keys come
// while the main dialog's modal loop waits for the next tick, so that loop
// takes them, not the progress dialog's own pump.
TEST(Probe, ALookupWithoutAnAnswerIsCancelled) {
  const struct {
    const char* name;
    std::function<void(win95::DialogScript&)> cancel;  // null: the user does nothing
    DWORD endsAfterMs;
    int mainResult;
    bool networkSetUp;  // the failed probe leads to it; a cancel ends the launcher
    DWORD startTicks = 0;  // the PC's tick count as the test starts
  } cases[] = {
      {"the sixth tick", nullptr, 6000, IDCANCEL, true},
      {"the sixth tick, on a PC up 49.7 days whose tick count wraps meanwhile", nullptr, 6000, IDCANCEL, true,
       testpc::WrapsAfter(2500)},
      // The dialog comes on the first tick; the user cancels during the
      // fourth second and the fourth tick takes it, which ends the launcher.
      {"Cancel in the progress dialog", [](win95::DialogScript& s) { s.Click(IDCANCEL); }, 4000, IDOK, false},
      {"Escape in the progress dialog", [](win95::DialogScript& s) { s.PressEscape(); }, 4000, IDOK, false},
      // Enter presses the default button, which is Cancel.
      {"Enter in the progress dialog", [](win95::DialogScript& s) { s.PressEnter(); }, 4000, IDOK, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OnlinePc home;
    home.pc.clock().StartAt(c.startTicks);
    home.pc.winsock().NeverAnswer();
    home.pc.user().Answer(testpc::kGreetingCaption, IDOK);
    if (c.cancel) c.cancel(home.pc.user().OnDialog(testpc::kProbeCaption).Wait(2500));
    if (c.networkSetUp) home.GiveUpNetworkSetUp();

    home.RunLauncher();

    ASSERT_EQ(home.pc.winsock().Lookups().size(), 1u);
    ASSERT_EQ(home.pc.winsock().Cancels().size(), 1u);
    EXPECT_EQ(home.pc.winsock().Cancels()[0].handle, home.pc.winsock().Lookups()[0].handle);
    const auto probeDialogs = home.Dialogs(testpc::kProbeTemplate);
    ASSERT_EQ(probeDialogs.size(), 1u);
    const DWORD shownFor = probeDialogs[0].endedAt - ProbeStart(home);
    EXPECT_GE(shownFor, c.endsAfterMs);
    EXPECT_LE(shownFor, c.endsAfterMs + 10);
    EXPECT_EQ(home.Dialogs(kSignUpTemplate).size(), c.networkSetUp ? 1u : 0u);
    const auto mainDialogs = home.Dialogs(testpc::kMainTemplate);
    ASSERT_EQ(mainDialogs.size(), 1u);
    EXPECT_EQ(mainDialogs[0].result, c.mainResult);
  }
}

// A completion that an earlier probe left queued arrives mid-probe: it does
// not stop the probe, and the evaluation program starts once, on the answer.
TEST(Probe, ACompletionForAnotherLookupLeavesTheProbeRunning) {
  constexpr DWORD kAnswerAfterMs = 2500;
  OnlinePc home;
  home.pc.winsock().AnswerLookups(kAnswerAfterMs, 0);
  home.pc.user().Answer(testpc::kGreetingCaption, IDOK);
  home.pc.clock().Schedule(1500, [] {
    const HWND main = FindWindowA(nullptr, testpc::kMainDialogCaption);
    PostMessageA(main, WM_USER + 1, 0x5EA1, MAKELPARAM(0, 0));
  });

  home.RunLauncher();

  const auto evaluations = home.StartsOf("pxnetsue.exe");
  ASSERT_EQ(evaluations.size(), 1u);
  EXPECT_GE(evaluations[0].startedAt, kAnswerAfterMs);
  EXPECT_EQ(home.pc.shell().Executions().size(), 1u);
}

// What the launcher made of a PC after its probe.
struct Judgement {
  std::vector<std::string> evaluations;  // the evaluation program's command lines
  int setupRuns = 0;
  size_t signUpOffers = 0;
  size_t opened = 0;  // targets handed to the shell
  std::optional<std::string> stage;
  DWORD probeEndedAt = 0;  // 0: the progress dialog never showed
};

// Other programs post the lookup's completion with success (length 256,
// error 0) to the main dialog every second of the probe, guessing its handle:
// a few fixed values and, once a lookup was asked, its own handle and the
// three on each side.
void ForgeCompletions(win95::Pc& pc) {
  for (DWORD at = 300; at < 7000; at += 1000) {
    pc.clock().Schedule(at, [&pc] {
      const HWND main = FindWindowA(nullptr, testpc::kMainDialogCaption);
      if (main == nullptr) return;
      std::vector<uintptr_t> guesses = {0, 1, 0x5EA1, 0xFFFF, 0xFFFFFFFF};
      const auto& lookups = pc.winsock().Lookups();
      if (!lookups.empty()) {
        const uintptr_t own = reinterpret_cast<uintptr_t>(lookups.back().handle);
        for (uintptr_t near = own - 3; near != own + 4; ++near) guesses.push_back(near);
      }
      for (uintptr_t guess : guesses) PostMessageA(main, WM_USER + 1, guess, MAKELPARAM(256, 0));
    });
  }
}

Judgement JudgePc(const std::function<void(win95::Winsock&)>& lookups, bool connected, bool forged) {
  OnlinePc home;
  lookups(home.pc.winsock());
  home.pc.user().Answer(testpc::kGreetingCaption, IDOK);
  if (!connected) home.GiveUpNetworkSetUp();
  if (forged) ForgeCompletions(home.pc);

  home.RunLauncher();

  Judgement judgement;
  judgement.evaluations = home.evaluationCommands;
  judgement.setupRuns = home.setupRuns;
  judgement.signUpOffers = home.Dialogs(kSignUpTemplate).size();
  judgement.opened = home.pc.shell().Executions().size();
  judgement.stage = home.LauncherValue("NARF");
  const auto probeDialogs = home.Dialogs(testpc::kProbeTemplate);
  if (!probeDialogs.empty()) judgement.probeEndedAt = probeDialogs[0].endedAt;
  return judgement;
}

// A completion that reports success counts only over the host entry Winsock
// wrote: forged ones, whatever handle they guess, leave the PC judged as its
// own lookup says.
TEST(Probe, ForgedSuccessesChangeNothing) {
  const struct {
    const char* name;
    std::function<void(win95::Winsock&)> lookups;
    bool connected;
  } cases[] = {
      {"found after 2.5 s", [](win95::Winsock& w) { w.AnswerLookups(2500, 0); }, true},
      {"not found after 2.5 s", [](win95::Winsock& w) { w.AnswerLookups(2500, kHostNotFound); }, false},
      {"never answered", [](win95::Winsock& w) { w.NeverAnswer(); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Judgement honest = JudgePc(c.lookups, c.connected, false);
    const Judgement forged = JudgePc(c.lookups, c.connected, true);

    EXPECT_EQ(honest.setupRuns, c.connected ? 1 : 0);
    EXPECT_EQ(forged.evaluations, honest.evaluations);
    EXPECT_EQ(forged.setupRuns, honest.setupRuns);
    EXPECT_EQ(forged.signUpOffers, honest.signUpOffers);
    EXPECT_EQ(forged.opened, honest.opened);
    EXPECT_EQ(forged.stage, honest.stage);
    EXPECT_EQ(forged.probeEndedAt, honest.probeEndedAt);
  }
}

struct NoProbeCase {
  const char* name;
  std::function<void(win95::Pc&)> setUp;
  size_t startups;
};

TEST(Probe, WhenTheProbeCannotStartTheSequenceRunsAsAfterAFailedProbe) {
  const NoProbeCase cases[] = {
      {"no Winsock on the PC", [](win95::Pc& pc) { pc.winsock().Remove(); }, 0},
      {"Winsock grants 1.0", [](win95::Pc& pc) { pc.winsock().GrantVersion(0x0001); }, 1},
      {"the lookup cannot be asked", [](win95::Pc& pc) { pc.winsock().FailLookupCall(); }, 1},
      // Without its timer the probe has no time-out to end a lookup that
      // never answers.
      {"the probe's timer cannot be set",
       [](win95::Pc& pc) {
         pc.winsock().NeverAnswer();
         pc.faults().FailCall(win95::Fault::kTimer, 1);
       },
       1},
  };
  for (const NoProbeCase& c : cases) {
    SCOPED_TRACE(c.name);
    OnlinePc home;
    c.setUp(home.pc);
    home.pc.user().Answer(testpc::kGreetingCaption, IDOK);
    home.GiveUpNetworkSetUp();

    home.RunLauncher();

    const auto& debug = home.pc.system().DebugOutput();
    ASSERT_EQ(debug.size(), 1u);
    EXPECT_EQ(debug[0], "Error Starting Network Task From Init Dialog\n");
    EXPECT_EQ(home.pc.winsock().Startups().size(), c.startups);
    EXPECT_TRUE(home.Dialogs(testpc::kProbeTemplate).empty());
    EXPECT_EQ(home.Dialogs(kSignUpTemplate).size(), 1u);
    const auto mainDialogs = home.Dialogs(testpc::kMainTemplate);
    ASSERT_EQ(mainDialogs.size(), 1u);
    EXPECT_EQ(mainDialogs[0].result, IDCANCEL);
    EXPECT_EQ(home.pc.libraries().ReferenceCount("wsock32.dll"), 0);
  }
}

// Without the system's common controls the probe runs its course without its
// progress dialog, and a copy beside the launcher is not taken in their place.
TEST(Probe, WithoutTheSystemsCommonControlsItRunsWithoutItsDialog) {
  OnlinePc home;
  home.pc.libraries().Withdraw("comctl32.dll");
  home.pc.drives().WriteFile("C:\\PLAXINOW\\comctl32.dll", "MZ");  // beside the launcher
  home.pc.winsock().AnswerLookups(4200, 0);
  home.pc.user().Answer(testpc::kGreetingCaption, IDOK);

  const win95::RunResult result = home.RunLauncher();

  EXPECT_EQ(result.exitCode, 0);
  EXPECT_TRUE(home.Dialogs(testpc::kProbeTemplate).empty());
  EXPECT_EQ(CommonControlsLoads(home), (std::vector<std::string>{"C:\\WINDOWS\\SYSTEM\\comctl32.dll"}));
  EXPECT_EQ(home.setupRuns, 1) << "the answer led on to the setup";
  EXPECT_EQ(home.pc.user().Unfinished(), "");
}

TEST(Probe, AWinsockGrantingVersionOnePointOneIsAccepted) {
  OnlinePc home;
  home.pc.winsock().GrantVersion(0x0101);
  home.pc.user().Answer(testpc::kGreetingCaption, IDOK);

  home.RunLauncher();

  ASSERT_EQ(home.pc.winsock().Startups().size(), 1u);
  EXPECT_EQ(home.pc.winsock().Startups()[0].versionAsked, 0x0101);
  EXPECT_EQ(home.StartsOf("pxnetsue.exe").size(), 1u);
}

// The progress dialog dispatches every waiting message in each of its
// operations, so the lookup's completion can stop the probe and run the
// whole sequence inside one of them; the dialog is deleted only once that
// operation has returned, and the tick goes no further.
TEST(Probe, ACompletionInsideAProgressDialogOperationRunsTheSequenceOnce) {
  const struct {
    const char* name;
    DWORD answerAfterMs;
  } cases[] = {
      {"inside SetPos on the first tick", 1001},
      {"inside TakeCancel", 2001},
      {"inside StepIt", 2002},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OnlinePc home;
    home.pc.winsock().AnswerLookups(c.answerAfterMs, 0);
    home.pc.user().Answer(testpc::kGreetingCaption, IDOK);

    home.RunLauncher();

    EXPECT_EQ(home.StartsOf("pxnetsue.exe").size(), 1u);
    EXPECT_EQ(home.setupRuns, 1);
    EXPECT_EQ(home.pc.shell().Executions().size(), 1u);
    const auto probeDialogs = home.Dialogs(testpc::kProbeTemplate);
    ASSERT_EQ(probeDialogs.size(), 1u);
    EXPECT_TRUE(probeDialogs[0].ended);
    EXPECT_EQ(home.pc.winsock().Cleanups().size(), 1u);
  }
}

}  // namespace
