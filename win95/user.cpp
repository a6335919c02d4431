#include "user.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <utility>

#include "clock.h"
#include "controls.h"
#include "desktop.h"
#include "pc.h"
#include "screen.h"

namespace win95 {
namespace {

const char* ButtonName(int id) {
  switch (id) {
    case IDOK: return "OK";
    case IDCANCEL: return "Cancel";
    case IDABORT: return "Abort";
    case IDRETRY: return "Retry";
    case IDIGNORE: return "Ignore";
    case IDYES: return "Yes";
    case IDNO: return "No";
    default: return "?";
  }
}

void PostClick(HWND control) {
  PostMessageA(control, WM_LBUTTONDOWN, 0, 0);
  PostMessageA(control, WM_LBUTTONUP, 0, 0);
}

}  // namespace

MessageBoxAnswer& MessageBoxAnswer::After(DWORD ms) {
  delay_ = ms;
  return *this;
}

MessageBoxAnswer& MessageBoxAnswer::Doing(std::function<void()> action) {
  action_ = std::move(action);
  return *this;
}

DialogScript& DialogScript::Add(Step step) {
  step.delay = pendingDelay_;
  pendingDelay_ = 0;
  steps_.push_back(step);
  return *this;
}

DialogScript& DialogScript::Click(int controlId) { return Add(Step{Kind::kClick, controlId, "", 0, 0}); }
DialogScript& DialogScript::Tick(int checkBoxId) { return Add(Step{Kind::kTick, checkBoxId, "", 0, 0}); }
DialogScript& DialogScript::Untick(int checkBoxId) { return Add(Step{Kind::kUntick, checkBoxId, "", 0, 0}); }
DialogScript& DialogScript::Type(int editId, const std::string& text) {
  return Add(Step{Kind::kType, editId, text, 0, 0});
}
DialogScript& DialogScript::Select(int comboBoxId, const std::string& item) {
  return Add(Step{Kind::kSelect, comboBoxId, item, 0, 0});
}
DialogScript& DialogScript::PressEnter() { return Add(Step{Kind::kKey, 0, "", VK_RETURN, 0}); }
DialogScript& DialogScript::PressEscape() { return Add(Step{Kind::kKey, 0, "", VK_ESCAPE, 0}); }
DialogScript& DialogScript::PressTab() { return Add(Step{Kind::kKey, 0, "", VK_TAB, 0}); }
DialogScript& DialogScript::CloseBox() { return Add(Step{Kind::kCloseBox, 0, "", 0, 0}); }
DialogScript& DialogScript::Look() { return Add(Step{Kind::kLook, 0, "", 0, 0}); }

DialogScript& DialogScript::Wait(DWORD ms) {
  pendingDelay_ += ms;
  return *this;
}

DialogScript& DialogScript::TryGreyedControls() {
  triesGreyed_ = true;
  return *this;
}

User::User(Pc& pc) : pc_(pc) {}

MessageBoxAnswer& User::Answer(const std::string& caption, int button) {
  answers_.emplace_back();
  answers_.back().caption_ = caption;
  answers_.back().button_ = button;
  return answers_.back();
}

DialogScript& User::OnDialog(const std::string& caption) {
  scripts_.emplace_back();
  scripts_.back().caption_ = caption;
  return scripts_.back();
}

void User::AnswerOtherBoxes(BoxChooser choose) { chooseAnswer_ = std::move(choose); }

void User::ScriptOtherDialogs(DialogChooser choose) { chooseScript_ = std::move(choose); }

void User::MessageBoxShown(HWND box, const std::string& caption, const std::vector<int>& buttons) {
  auto answer = std::find_if(answers_.begin(), answers_.end(), [&](const MessageBoxAnswer& candidate) {
    return !candidate.used_ && candidate.caption_ == caption;
  });
  if (answer == answers_.end() && chooseAnswer_) {
    const BoxChoice choice = chooseAnswer_(caption, buttons);
    Answer(caption, choice.button).After(choice.delayMs);
    answer = std::prev(answers_.end());
  }
  if (answer == answers_.end()) Fail("a message box \"" + caption + "\" appeared that the test did not expect");
  if (std::find(buttons.begin(), buttons.end(), answer->button_) == buttons.end()) {
    Fail(std::string("the message box \"") + caption + "\" has no button " + ButtonName(answer->button_));
  }
  answer->used_ = true;
  answer->box_ = box;
  answer->dueAt_ = pc_.clock().Elapsed() + answer->delay_;
  if (answer->delay_ > 0) WakeAt(answer->dueAt_);
}

void User::WindowShown(HWND handle) {
  const Window* window = pc_.desktop().windows().Find(handle);
  if (!window || window->foreign || (window->dialog && window->dialog->messageBox)) return;
  const auto bound = [handle](const DialogScript& script) { return script.dialog_ == handle; };
  if (std::any_of(scripts_.begin(), scripts_.end(), bound)) return;
  for (DialogScript& script : scripts_) {
    if (!script.dialog_ && script.caption_ == window->text) {
      script.dialog_ = handle;
      script.readyAt_ = pc_.clock().Elapsed();
      return;
    }
  }
  if (!chooseScript_) return;
  DialogScript& script = OnDialog(window->text);
  chooseScript_(window->text, script);
  script.dialog_ = handle;
  script.readyAt_ = pc_.clock().Elapsed();
}

bool User::ActIfDue() {
  if (AnswerIfDue()) return true;
  for (DialogScript& script : scripts_) {
    if (script.dialog_ && script.next_ < script.steps_.size() && StepIfDue(script)) return true;
  }
  return false;
}

// The box that came last is on top: it is answered first.
bool User::AnswerIfDue() {
  for (auto answer = answers_.rbegin(); answer != answers_.rend(); ++answer) {
    if (!answer->box_) continue;
    if (!IsWindow(answer->box_)) {
      answer->box_ = nullptr;
      continue;
    }
    if (pc_.clock().Elapsed() < answer->dueAt_ || !IsWindowVisible(answer->box_) || !IsWindowEnabled(answer->box_)) {
      continue;
    }
    if (answer->action_) answer->action_();
    PostClick(GetDlgItem(answer->box_, answer->button_));
    answer->box_ = nullptr;
    return true;
  }
  return false;
}

bool User::StepIfDue(DialogScript& script) {
  if (!IsWindow(script.dialog_)) return false;
  const DialogScript::Step& step = script.steps_[script.next_];
  const uint64_t dueAt = script.readyAt_ + step.delay;
  if (pc_.clock().Elapsed() < dueAt) {
    if (!script.wakeScheduled_) WakeAt(dueAt);
    script.wakeScheduled_ = true;
    return false;
  }
  const bool needsInput = step.kind != DialogScript::Kind::kLook;
  if (!IsWindowVisible(script.dialog_) || (needsInput && !IsWindowEnabled(script.dialog_))) return false;
  Perform(script, step);
  ++script.next_;
  script.readyAt_ = pc_.clock().Elapsed();
  script.wakeScheduled_ = false;
  return true;
}

void User::Perform(DialogScript& script, const DialogScript::Step& step) {
  const HWND dialog = script.dialog_;
  const std::string where = "dialog \"" + script.caption_ + "\"";
  if (step.kind == DialogScript::Kind::kKey) {
    const HWND focus = GetFocus();
    if (focus == nullptr) {
      // With no window focused, Windows hands a key to the active window as
      // a system key, which the dialog manager does not act on.
      PostMessageA(dialog, WM_SYSKEYDOWN, step.key, 0);
      PostMessageA(dialog, WM_SYSKEYUP, step.key, 0);
      return;
    }
    const HWND target = focus == dialog || IsChild(dialog, focus) ? focus : dialog;
    PostMessageA(target, WM_KEYDOWN, step.key, 0);
    PostMessageA(target, WM_KEYUP, step.key, 0);
    return;
  }
  if (step.kind == DialogScript::Kind::kLook) {
    pc_.screen().AddView(*pc_.desktop().Look(dialog));
    return;
  }
  if (step.kind == DialogScript::Kind::kCloseBox) {
    if (!(GetWindowLongPtrA(dialog, GWL_STYLE) & WS_SYSMENU)) Fail(where + " has no close box");
    PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    return;
  }
  const HWND control = GetDlgItem(dialog, step.control);
  const std::string what = where + ", control " + std::to_string(step.control);
  if (!control) Fail(what + ": there is no such control");
  if (!IsWindowVisible(control)) Fail(what + " is hidden");
  if (!IsWindowEnabled(control)) {
    if (script.triesGreyed_) return;
    Fail(what + " is disabled");
  }
  switch (step.kind) {
    case DialogScript::Kind::kTick:
    case DialogScript::Kind::kUntick: {
      const bool ticked = SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
      if (ticked == (step.kind == DialogScript::Kind::kTick)) Fail(what + (ticked ? " is ticked already" : " is not ticked"));
      PostClick(control);
      return;
    }
    case DialogScript::Kind::kType:
      PostClick(control);
      PostMessageA(control, EM_SETSEL, 0, -1);
      for (char character : step.text) PostMessageA(control, WM_CHAR, static_cast<unsigned char>(character), 0);
      return;
    case DialogScript::Kind::kSelect: {
      const LRESULT index =
          SendMessageA(control, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(step.text.c_str()));
      if (index == CB_ERR) Fail(what + " has no item \"" + step.text + "\"");
      PostClick(control);
      PostMessageA(control, kComboPickItem, static_cast<WPARAM>(index), 0);
      return;
    }
    default:
      PostClick(control);
      return;
  }
}

void User::WakeAt(uint64_t at) {
  const uint64_t now = pc_.clock().Elapsed();
  pc_.clock().Schedule(at > now ? static_cast<DWORD>(at - now) : 0, [] {});
}

std::string User::Unfinished() const {
  std::ostringstream out;
  for (const MessageBoxAnswer& answer : answers_) {
    if (!answer.used_) {
      out << "no message box \"" << answer.caption_ << "\" came for the answer " << ButtonName(answer.button_) << "\n";
    } else if (answer.box_) {
      out << "the message box \"" << answer.caption_ << "\" is still waiting for " << ButtonName(answer.button_)
          << "\n";
    }
  }
  for (const DialogScript& script : scripts_) {
    if (script.next_ == script.steps_.size() && script.dialog_) continue;
    out << "dialog \"" << script.caption_ << "\": ";
    if (!script.dialog_) {
      out << "never appeared\n";
    } else {
      out << (script.steps_.size() - script.next_) << " of " << script.steps_.size() << " steps not done\n";
    }
  }
  return out.str();
}

void User::Fail(const std::string& what) const {
  throw Stuck("The user cannot go on: " + what + "\n" + pc_.desktop().Describe() + pc_.screen().Describe());
}

}  // namespace win95
