// The person at the PC, as a test scripts them. They answer message boxes by
// caption and work through dialogs by caption, one step at a time, and only
// while the launcher waits for input (Pc::Idle calls ActIfDue):
//
//   pc.user().Answer("Plaxium Install", IDCANCEL);          // the next box with this caption
//   pc.user().Answer("Plaxium Install", IDOK).After(2000);  // 2 s after it appears
//   pc.user().Answer("Plaxium Install", IDOK).Doing([&] { home.InsertCd(); });
//   pc.user().OnDialog("Connect to Plaxium").Tick(1000).Click(IDOK);
//   pc.user().OnDialog("Select Internet Service Connection").Look().Select(1024, "Work").Look();
//
// Every step is done the way a person does it, through the window: a click is
// a press and release of the mouse button on the control, keys go to the
// window with the focus, the close box sends the system command. A step waits
// until its dialog is visible and enabled (a message box over it must go
// first); a step that a person could not do then (the button is disabled or
// hidden, the dialog has no close box, the box offers no such button) is a
// fault of the launcher: win95::Stuck. So is a message box without an answer.
// Answers and dialog scripts are used once each, in the order they were given.
// A user with a mind of their own answers the rest too:
//
//   pc.user().AnswerOtherBoxes([](const std::string&, const std::vector<int>& buttons) {
//     return win95::BoxChoice{buttons.back(), 500};
//   });
//   pc.user().ScriptOtherDialogs([](const std::string&, win95::DialogScript& script) { script.PressEscape(); });
// A look (Look) only needs the dialog to be visible: what the person saw is
// on the screen's record (Screen::views).
// A user with a mind of their own answers the rest too:
//
//   pc.user().AnswerOtherBoxes([](const std::string&, const std::vector<int>& buttons) {
//     return win95::BoxChoice{buttons.back(), 500};
//   });
//   pc.user().ScriptOtherDialogs([](const std::string&, win95::DialogScript& script) { script.PressEscape(); });
#ifndef WIN95_USER_H
#define WIN95_USER_H

#include <windows.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace win95 {

class Pc;

class MessageBoxAnswer {
 public:
  // The user takes `ms` (on the PC's clock) before pressing the button.
  MessageBoxAnswer& After(DWORD ms);
  // Before pressing the button the user does what the box asks for, e.g.
  // puts the CD in.
  MessageBoxAnswer& Doing(std::function<void()> action);

 private:
  friend class User;
  std::string caption_;
  std::function<void()> action_;
  int button_ = 0;
  DWORD delay_ = 0;
  bool used_ = false;
  HWND box_ = nullptr;
  uint64_t dueAt_ = 0;  // on the clock's elapsed count
};

class DialogScript {
 public:
  DialogScript& Click(int controlId);                          // a push button or check box
  DialogScript& Tick(int checkBoxId);                          // click a check box that is not ticked
  DialogScript& Untick(int checkBoxId);                        // click a check box that is ticked
  DialogScript& Type(int editId, const std::string& text);     // replace an edit box's text
  DialogScript& Select(int comboBoxId, const std::string& item);  // open the list, pick an item by its text
  DialogScript& Look();                                        // note what every control shows
  DialogScript& PressEnter();
  DialogScript& PressEscape();
  DialogScript& PressTab();
  DialogScript& CloseBox();
  DialogScript& Wait(DWORD ms);                                // before the next step
  // In this script a click, a choice or typing on a greyed control does
  // nothing, as it does when a person tries it, instead of being a fault:
  // the user tries whatever the dialog shows.
  DialogScript& TryGreyedControls();

 private:
  friend class User;
  enum class Kind { kClick, kTick, kUntick, kType, kSelect, kKey, kCloseBox, kLook };
  struct Step {
    Kind kind;
    int control;
    std::string text;
    UINT key;
    DWORD delay;
  };
  DialogScript& Add(Step step);
  std::string caption_;
  std::vector<Step> steps_;
  DWORD pendingDelay_ = 0;
  size_t next_ = 0;
  HWND dialog_ = nullptr;   // the window it works on, once that has appeared
  uint64_t readyAt_ = 0;    // when the previous step was done (or the window appeared), elapsed
  bool wakeScheduled_ = false;
  bool triesGreyed_ = false;
};

// How the user answers a message box on their own: one of its buttons, after
// a while.
struct BoxChoice {
  int button = IDOK;
  DWORD delayMs = 0;
};

// The user's own answer to a message box no answer was scripted for, from its
// caption and its buttons (IDOK, IDCANCEL, ... in the order the box shows
// them).
using BoxChooser = std::function<BoxChoice(const std::string& caption, const std::vector<int>& buttons)>;
// The user's own way with a dialog no script was given for: writes the
// script for it, from its caption.
using DialogChooser = std::function<void(const std::string& caption, DialogScript& script)>;

class User {
 public:
  explicit User(Pc& pc);
  User(const User&) = delete;
  User& operator=(const User&) = delete;

  MessageBoxAnswer& Answer(const std::string& caption, int button);
  DialogScript& OnDialog(const std::string& caption);
  // From now on a message box that no scripted answer is left for gets the
  // answer `choose` gives, which is held to the same rules; scripted answers
  // still come first.
  void AnswerOtherBoxes(BoxChooser choose);
  // From now on a dialog that no script is left for gets the script `choose`
  // writes for it when it appears; given scripts still come first.
  void ScriptOtherDialogs(DialogChooser choose);

  // Does one step that is due, on a window that can take it. False when none is.
  bool ActIfDue();

  // What the script still expects: answers not used, steps not done. Empty
  // when everything scripted has happened.
  std::string Unfinished() const;

  // ---- For win95's own functions ------------------------------------------
  // A message box appeared: it takes the next answer for its caption. Throws
  // Stuck when there is none, or when that button is not one of `buttons`.
  void MessageBoxShown(HWND box, const std::string& caption, const std::vector<int>& buttons);
  // A top-level window appeared (or a visible one got a new caption): the next
  // dialog script for its caption starts on it.
  void WindowShown(HWND window);

 private:
  bool AnswerIfDue();
  bool StepIfDue(DialogScript& script);
  void Perform(DialogScript& script, const DialogScript::Step& step);
  void WakeAt(uint64_t at);
  [[noreturn]] void Fail(const std::string& what) const;

  Pc& pc_;
  std::deque<MessageBoxAnswer> answers_;
  std::deque<DialogScript> scripts_;
  BoxChooser chooseAnswer_;
  DialogChooser chooseScript_;
};

}  // namespace win95

#endif  // WIN95_USER_H
