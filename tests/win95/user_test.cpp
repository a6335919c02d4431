// The scripted person at the simulated PC: what they can and cannot do, and
// when. A step a person could not take, and a message box nobody expected,
// are faults of the launcher (win95::Stuck).
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "res/resource.h"
#include "support/launcher_pc.h"
#include "support/uptime.h"
#include "win95/clock.h"

namespace {

using testpc::kWelcomeCaption;

// What the dialog was told, and when.
struct Command {
  int id;
  LRESULT checked;
  DWORD at;
  bool operator==(const Command& other) const { return id == other.id && checked == other.checked && at == other.at; }
};

// Google Test finds this by argument-dependent lookup and prints failed comparisons with it, so it
// has to stay in Command's namespace.
void PrintTo(const Command& command, std::ostream* out) {
  *out << "{id " << command.id << ", checked " << command.checked << ", at " << command.at << "}";
}

// One run's hook and findings, shared with the dialog procedure by pointer. The caller owns it and
// keeps it alive until the dialog is gone.
struct WelcomeRun {
  std::function<void(HWND)> onInit;
  std::vector<Command> commands;
  DWORD shownAt = 0;
};

// Puts the run's address in the dialog at WM_INITDIALOG and reads it back for later messages, so
// no global is needed. Commands are recorded before EndDialog, so the closing click is in the list
// too.
INT_PTR CALLBACK RecordingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(dialog, DWLP_USER, lParam);
    auto* run = reinterpret_cast<WelcomeRun*>(lParam);
    run->shownAt = GetTickCount();
    if (run->onInit) run->onInit(dialog);
    return TRUE;
  }
  auto* run = reinterpret_cast<WelcomeRun*>(GetWindowLongPtrA(dialog, DWLP_USER));
  // Messages such as WM_SETFONT come before WM_INITDIALOG, while DWLP_USER is still zero; the null
  // check lets them pass.
  if (message != WM_COMMAND || !run) return FALSE;
  const int id = LOWORD(wParam);
  run->commands.push_back(Command{id, SendDlgItemMessageA(dialog, IDC_DONT_SHOW, BM_GETCHECK, 0, 0), GetTickCount()});
  if (id == IDOK || id == IDCANCEL) EndDialog(dialog, id);
  return TRUE;
}

void InProcess(testpc::LauncherPc& home, const std::function<void()>& body) {
  testpc::RunInLauncherProcess(home.pc, home.launcherPath, body);
}

// Runs the welcome template with the recording procedure; returns its result.
INT_PTR RunWelcome(testpc::LauncherPc& home, WelcomeRun& run) {
  // DialogBoxParamA returns only once the dialog has ended, so the address of the caller's run
  // stays good throughout. If the user's script raises Stuck, the exception leaves from here and
  // there is no result.
  INT_PTR result = 0;
  InProcess(home, [&] {
    result = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_WELCOME), nullptr, RecordingDlgProc,
                             reinterpret_cast<LPARAM>(&run));
  });
  return result;
}

// The waits hold on a PC up 49.7 days too, whose tick count wraps between
// the second step and the third.
TEST(Win95User, StepsComeInOrderThroughTheControlsAfterTheirWaits) {
  // WrapsAfter(1000) starts the count 1000 ms short of 2^32, while the steps fall at 0, 500 and
  // 2000 ms after the dialog is shown.
  for (const DWORD startTicks : {DWORD{0}, testpc::WrapsAfter(1000)}) {
    SCOPED_TRACE(startTicks);
    testpc::LauncherPc home;
    home.pc.clock().StartAt(startTicks);
    home.pc.user().OnDialog(kWelcomeCaption).Tick(IDC_DONT_SHOW).Wait(500).Untick(IDC_DONT_SHOW).Wait(1500).Click(IDOK);
    WelcomeRun run;

    EXPECT_EQ(IDOK, RunWelcome(home, run));

    // DWORD sums wrap as the tick count does: starting from 0xFFFFFC18, t + 2000 gives 1000, which
    // is what GetTickCount reports after the wrap.
    const DWORD t = run.shownAt;
    EXPECT_EQ((std::vector<Command>{{IDC_DONT_SHOW, BST_CHECKED, t}, {IDC_DONT_SHOW, BST_UNCHECKED, t + 500},
                                    {IDOK, BST_UNCHECKED, t + 2000}}),
              run.commands);
    EXPECT_EQ("", home.pc.user().Unfinished());
  }
}

TEST(Win95User, KeysGoThroughTheDialogManager) {
  const struct {
    const char* name;
    // The dialog closes only on a WM_COMMAND with IDOK or IDCANCEL, so the result shows which
    // command the key or the close box was turned into.
    std::function<void(win95::DialogScript&)> press;
    INT_PTR result;
  } cases[] = {
      {"Enter", [](win95::DialogScript& script) { script.PressEnter(); }, IDOK},
      {"Escape", [](win95::DialogScript& script) { script.PressEscape(); }, IDCANCEL},
      {"close box", [](win95::DialogScript& script) { script.CloseBox(); }, IDCANCEL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testpc::LauncherPc home;
    c.press(home.pc.user().OnDialog(kWelcomeCaption));
    WelcomeRun run;
    EXPECT_EQ(c.result, RunWelcome(home, run));
  }
}

// With nothing focused (the focused control was disabled, say), Windows
// hands a key to the dialog as a system key, which the dialog manager does
// not act on.
TEST(Win95User, AKeyWithNothingFocusedIsNoCommand) {
  testpc::LauncherPc home;
  home.pc.user().OnDialog(kWelcomeCaption).Wait(100).PressEnter().CloseBox();
  WelcomeRun run;
  // The focus goes at 50 ms, before Enter at 100 ms. The script's close box then ends the dialog,
  // which Enter would have ended with IDOK had it counted.
  run.onInit = [&home](HWND) { home.pc.clock().Schedule(50, [] { SetFocus(nullptr); }); };
  EXPECT_EQ(IDCANCEL, RunWelcome(home, run));
  ASSERT_EQ(1u, run.commands.size());
  EXPECT_EQ(IDCANCEL, run.commands[0].id) << "the close box alone";
  EXPECT_EQ("", home.pc.user().Unfinished());
}

TEST(Win95User, AStepWaitsWhileAMessageBoxIsOverItsDialog) {
  testpc::LauncherPc home;
  // The click is due at 200 ms, but the timer opens the box at 100 ms and the answer takes 1000
  // ms. The click can come only when the box is gone, at 1100 ms.
  home.pc.user().OnDialog(kWelcomeCaption).Wait(200).Click(IDOK);
  home.pc.user().Answer(testpc::kCdPromptCaption, IDOK).After(1000);
  WelcomeRun run;
  run.onInit = [](HWND dialog) { SetTimer(dialog, 1, 100, nullptr); };
  InProcess(home, [&] {
    const HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_WELCOME), nullptr,
                                           RecordingDlgProc, reinterpret_cast<LPARAM>(&run));
    ShowWindow(dialog, SW_SHOW);
    MSG msg;
    while (run.commands.empty() && GetMessageA(&msg, nullptr, 0, 0)) {
      if (msg.message == WM_TIMER) {
        // Stopped before the box opens, since another tick after it would open a second box, for
        // which no answer is scripted.
        KillTimer(dialog, 1);
        EXPECT_EQ(IDOK, MessageBoxA(dialog, "Please insert the CD.", testpc::kCdPromptCaption, MB_OKCANCEL));
      } else if (!IsDialogMessageA(dialog, &msg)) {
        DispatchMessageA(&msg);
      }
    }
  });
  ASSERT_EQ(1u, run.commands.size());
  EXPECT_EQ(IDOK, run.commands[0].id);
  EXPECT_EQ(run.shownAt + 1100, run.commands[0].at) << "the click waited for the box, which took 1 s from 100 ms";
}

// What a person cannot do stops the test with the reason, and the record of
// what was on screen.
TEST(Win95User, WhatAPersonCannotDoIsAFault) {
  const struct {
    const char* name;
    std::function<void(win95::User&)> script;
    // Spoils one thing in the dialog before the user's first step; null for the case whose control
    // id does not exist at all.
    std::function<void(HWND)> onInit;
    // Part of the text that Stuck must carry, so that each case stops for its own reason and not
    // for some other.
    const char* reason;
  } cases[] = {
      {"a disabled button", [](win95::User& u) { u.OnDialog(kWelcomeCaption).Click(IDOK); },
       [](HWND dialog) { EnableWindow(GetDlgItem(dialog, IDOK), FALSE); }, "is disabled"},
      {"a hidden button", [](win95::User& u) { u.OnDialog(kWelcomeCaption).Click(IDCANCEL); },
       [](HWND dialog) { ShowWindow(GetDlgItem(dialog, IDCANCEL), SW_HIDE); }, "is hidden"},
      {"a ticked box ticked again", [](win95::User& u) { u.OnDialog(kWelcomeCaption).Tick(IDC_DONT_SHOW); },
       [](HWND dialog) { CheckDlgButton(dialog, IDC_DONT_SHOW, BST_CHECKED); }, "is ticked already"},
      {"a close box that is not there", [](win95::User& u) { u.OnDialog(kWelcomeCaption).CloseBox(); },
       [](HWND dialog) { SetWindowLongA(dialog, GWL_STYLE, GetWindowLongA(dialog, GWL_STYLE) & ~WS_SYSMENU); },
       "has no close box"},
      {"a control that is not there", [](win95::User& u) { u.OnDialog(kWelcomeCaption).Click(4242); }, nullptr,
       "no such control"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testpc::LauncherPc home;
    c.script(home.pc.user());
    WelcomeRun run;
    run.onInit = c.onInit;
    try {
      RunWelcome(home, run);
      ADD_FAILURE() << "the user went on";
    } catch (const win95::Stuck& stuck) {
      EXPECT_NE(std::string::npos, std::string(stuck.what()).find(c.reason)) << stuck.what();
      EXPECT_NE(std::string::npos, std::string(stuck.what()).find(kWelcomeCaption)) << stuck.what();
    }
    EXPECT_TRUE(run.commands.empty());
  }
}

// A user who tries whatever the dialog shows clicks a greyed button to no
// effect and goes on with the next step.
TEST(Win95User, AClickOnAGreyedButtonDoesNothingForAUserWhoTriesGreyedControls) {
  testpc::LauncherPc home;
  home.pc.user().OnDialog(kWelcomeCaption).TryGreyedControls().Click(IDOK).Tick(IDC_DONT_SHOW).Click(IDCANCEL);
  WelcomeRun run;
  run.onInit = [](HWND dialog) { EnableWindow(GetDlgItem(dialog, IDOK), FALSE); };

  EXPECT_EQ(IDCANCEL, RunWelcome(home, run));

  // Three steps were scripted and two commands arrive, because the greyed IDOK sends none. The
  // click still counts as taken, so Unfinished is empty.
  ASSERT_EQ(2u, run.commands.size());
  EXPECT_EQ(IDC_DONT_SHOW, run.commands[0].id);
  EXPECT_EQ(IDCANCEL, run.commands[1].id);
  EXPECT_EQ("", home.pc.user().Unfinished());
}

// The connection dialog's template with a procedure that fills it and
// records what the service list tells it.
struct ConnectRun {
  std::vector<std::string> selectedSeen;  // the list's text at each CBN_SELCHANGE
};

INT_PTR CALLBACK FillingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(dialog, DWLP_USER, lParam);
    for (const char* entry : {"My Provider", "PSINet Interramp"}) {
      SendDlgItemMessageA(dialog, IDC_SERVICE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    }
    // Index 1 is the second entry, PSINet Interramp. A selection made by CB_SETCURSEL sends no
    // CBN_SELCHANGE, which is why the run hears only of the user's pick.
    SendDlgItemMessageA(dialog, IDC_SERVICE, CB_SETCURSEL, 1, 0);
    SetDlgItemTextA(dialog, IDC_USER_NAME, "plaxuser");
    SetDlgItemTextA(dialog, IDC_PASSWORD, "s3cret");
    EnableWindow(GetDlgItem(dialog, IDC_PSINET_INFO), FALSE);
    SetFocus(GetDlgItem(dialog, IDC_PASSWORD));
    // FALSE keeps the focus set on the line above; TRUE would let the dialog manager move it to
    // its default control, and the first look would not find the password focused.
    return FALSE;
  }
  auto* run = reinterpret_cast<ConnectRun*>(GetWindowLongPtrA(dialog, DWLP_USER));
  if (message != WM_COMMAND || !run) return FALSE;
  // Filling the edit fields sends WM_COMMAND as well, so both the control and the notification
  // code are checked.
  if (LOWORD(wParam) == IDC_SERVICE && HIWORD(wParam) == CBN_SELCHANGE) {
    char text[64];
    GetDlgItemTextA(dialog, IDC_SERVICE, text, sizeof(text));
    run->selectedSeen.push_back(text);
  }
  if (LOWORD(wParam) == IDCANCEL) EndDialog(dialog, IDCANCEL);
  return TRUE;
}

TEST(Win95User, ALookSeesEachControlAsShownAndPickingAndTypingGoThroughTheControls) {
  testpc::LauncherPc home;
  // The two looks bracket the changes: the first takes the dialog as filled, the second as it
  // stands after the pick and the typing.
  home.pc.user()
      .OnDialog(testpc::kConnectCaption)
      .Look()
      .Select(IDC_SERVICE, "My Provider")
      .Type(IDC_PASSWORD, "abc")
      .Look()
      .Click(IDCANCEL);
  ConnectRun run;
  INT_PTR result = 0;
  InProcess(home, [&] {
    result = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_CONNECT), nullptr, FillingDlgProc,
                             reinterpret_cast<LPARAM>(&run));
  });
  EXPECT_EQ(IDCANCEL, result);
  EXPECT_EQ((std::vector<std::string>{"My Provider"}), run.selectedSeen) << "only the user's pick is told";

  const std::vector<win95::DialogView>& views = home.pc.screen().views();
  ASSERT_EQ(2u, views.size());
  // The text is what a person would see: six characters in the password field show as six stars.
  // After typing, the second look has three, so typing replaces the old text and does not add to
  // it.
  const struct {
    size_t view;
    int id;
    const char* text;
    bool enabled;
    bool focused;
  } seen[] = {
      {0, IDC_SERVICE, "PSINet Interramp", true, false},
      {0, IDC_USER_NAME, "plaxuser", true, false},
      {0, IDC_PASSWORD, "******", true, true},
      {0, IDC_PSINET_INFO, testpc::kPsinetInfoButton, false, false},
      {1, IDC_SERVICE, "My Provider", true, false},
      {1, IDC_PASSWORD, "***", true, true},
  };
  for (const auto& s : seen) {
    SCOPED_TRACE("look " + std::to_string(s.view) + ", control " + std::to_string(s.id));
    const win95::ControlView* control = views[s.view].Control(s.id);
    ASSERT_NE(nullptr, control);
    EXPECT_EQ(s.text, control->text);
    EXPECT_EQ(s.enabled, control->enabled);
    EXPECT_EQ(s.focused, control->focused);
    EXPECT_TRUE(control->visible);
  }
  EXPECT_EQ((std::vector<std::string>{"My Provider", "PSINet Interramp"}), views[0].Control(IDC_SERVICE)->items);
  EXPECT_EQ(testpc::kConnectCaption, views[0].caption);
  // Control returns null for an id the dialog does not have, so callers check before they read.
  EXPECT_EQ(nullptr, views[0].Control(4242));
}

// On a PC up 49.7 days the answer due 2 s after the box still comes then,
// after the tick count's wrap.
TEST(Win95User, MessageBoxesTakeTheirAnswersOnceInOrder) {
  for (const DWORD startTicks : {DWORD{0}, testpc::WrapsAfter(1000)}) {
    SCOPED_TRACE(startTicks);
    testpc::LauncherPc home;
    home.pc.clock().StartAt(startTicks);
    // Answers with the same caption are used up in the order given: the first box gets Cancel
    // after 2000 ms, the second OK.
    home.pc.user().Answer(testpc::kCdPromptCaption, IDCANCEL).After(2000);
    home.pc.user().Answer(testpc::kCdPromptCaption, IDOK);
    home.pc.user().Answer("Never Shown", IDOK);
    std::vector<int> answers;
    DWORD took = 0;
    InProcess(home, [&] {
      const DWORD start = GetTickCount();
      answers.push_back(MessageBoxA(nullptr, "Insert the CD.", testpc::kCdPromptCaption, MB_OKCANCEL));
      // Unsigned subtraction gives the right length even across the wrap: from 0xFFFFFC18 to 1000
      // is 2000 ms.
      took = GetTickCount() - start;
      answers.push_back(MessageBoxA(nullptr, "Insert the CD.", testpc::kCdPromptCaption, MB_OKCANCEL));
    });
    EXPECT_EQ((std::vector<int>{IDCANCEL, IDOK}), answers);
    EXPECT_EQ(2000u, took);
    const auto& boxes = home.pc.screen().messageBoxes();
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ(IDCANCEL, boxes[0].answer);
    EXPECT_EQ(2000u, boxes[0].answeredAt - boxes[0].shownAt);
    EXPECT_EQ("no message box \"Never Shown\" came for the answer OK\n", home.pc.user().Unfinished());
  }
}

TEST(Win95User, AMessageBoxWithoutAnAnswerOrWithoutTheAnsweredButtonIsAFault) {
  testpc::LauncherPc home;
  home.pc.user().Answer(testpc::kCdPromptCaption, IDRETRY);
  // The first caption has no answer at all. The second has one, Retry, which an MB_OKCANCEL box
  // does not offer. Both must raise Stuck with the caption in its text.
  for (const char* caption : {testpc::kLauncherCaption, testpc::kCdPromptCaption}) {
    SCOPED_TRACE(caption);
    try {
      InProcess(home, [&] { MessageBoxA(nullptr, "Something happened.", caption, MB_OKCANCEL); });
      ADD_FAILURE() << "the box was answered";
    } catch (const win95::Stuck& stuck) {
      EXPECT_NE(std::string::npos, std::string(stuck.what()).find(caption)) << stuck.what();
    }
  }
  // A box goes on the record even when nobody could answer it, and the same PC takes a second run
  // after the first Stuck.
  ASSERT_EQ(2u, home.pc.screen().messageBoxes().size()) << "both boxes are on the record";
}

// A user left to themselves answers what no script is for, by the same rules;
// what was scripted still comes first.
TEST(Win95User, AnUnscriptedUserAnswersOnTheirOwn) {
  testpc::LauncherPc home;
  std::vector<std::pair<std::string, std::vector<int>>> asked;
  home.pc.user().Answer(testpc::kCdPromptCaption, IDOK);
  // Takes the last button after 700 ms: Cancel for MB_OKCANCEL, No for MB_YESNO. The calls noted
  // in asked show which boxes came here.
  home.pc.user().AnswerOtherBoxes([&](const std::string& caption, const std::vector<int>& buttons) {
    asked.emplace_back(caption, buttons);
    return win95::BoxChoice{buttons.back(), 700};
  });
  std::vector<std::string> dialogs;
  // Adds steps to a dialog that had no script of its own; they then run like scripted ones, so
  // Escape comes 300 ms after the dialog is shown.
  home.pc.user().ScriptOtherDialogs([&](const std::string& caption, win95::DialogScript& script) {
    dialogs.push_back(caption);
    script.Wait(300).PressEscape();
  });
  std::vector<int> answers;
  DWORD took = 0;
  WelcomeRun run;
  InProcess(home, [&] {
    // The scripted OK is used up here, so asked has no entry for this box, and the next one with
    // the same caption goes to the handler.
    answers.push_back(MessageBoxA(nullptr, "Insert the CD.", testpc::kCdPromptCaption, MB_OKCANCEL));
    const DWORD start = GetTickCount();
    answers.push_back(MessageBoxA(nullptr, "Insert the CD.", testpc::kCdPromptCaption, MB_OKCANCEL));
    took = GetTickCount() - start;
    answers.push_back(MessageBoxA(nullptr, "Try again?", testpc::kLauncherCaption, MB_YESNO));
    answers.push_back(static_cast<int>(DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_WELCOME),
                                                       nullptr, RecordingDlgProc, reinterpret_cast<LPARAM>(&run))));
  });
  EXPECT_EQ((std::vector<int>{IDOK, IDCANCEL, IDNO, IDCANCEL}), answers);
  EXPECT_EQ(700u, took);
  EXPECT_EQ((std::vector<std::pair<std::string, std::vector<int>>>{{testpc::kCdPromptCaption, {IDOK, IDCANCEL}},
                                                                   {testpc::kLauncherCaption, {IDYES, IDNO}}}),
            asked);
  EXPECT_EQ((std::vector<std::string>{kWelcomeCaption}), dialogs);
  ASSERT_EQ(1u, run.commands.size());
  EXPECT_EQ(run.shownAt + 300, run.commands[0].at);

  // Replaces the earlier handler. A button picked by a handler is checked as a scripted one is: an
  // MB_OK box has no Retry, so the choice raises Stuck.
  home.pc.user().AnswerOtherBoxes([](const std::string&, const std::vector<int>&) { return win95::BoxChoice{IDRETRY, 0}; });
  try {
    InProcess(home, [] { MessageBoxA(nullptr, "Something happened.", testpc::kLauncherCaption, MB_OK); });
    ADD_FAILURE() << "the box was answered with a button it does not have";
  } catch (const win95::Stuck& stuck) {
    EXPECT_NE(std::string::npos, std::string(stuck.what()).find("has no button Retry")) << stuck.what();
  }
}

}  // namespace
