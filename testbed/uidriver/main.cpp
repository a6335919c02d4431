// The UI driver: plays a user on another program's window and prints one
// line per action, "<action>: <outcome>"; a text read from a control is
// printed with its backslashes, line breaks and tabs escaped ("\\", "\n",
// "\r", "\t") so that it stays on its line. Exit code 0 when every action
// took effect, 1 at the first that did not (its line says "FAILED"), 2 when
// the command line is not a script (see script.h).
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "uidriver/script.h"
#include "uidriver/user_actions.h"
#include "uidriver/window_search.h"

namespace {

using uidriver::Action;
using uidriver::ActionKind;

constexpr int kFailed = 1;
constexpr int kUsage = 2;

class Session {
 public:
  explicit Session(const uidriver::Script& script)
      : name_{script.caption, script.windowClass}, timeoutMs_(script.timeoutSeconds * 1000) {}

  // Runs one action; on failure, *outcome says why.
  bool Run(const Action& action, std::string* outcome) {
    if (action.kind == ActionKind::kWaitGone) {
      window_ = nullptr;
      if (!uidriver::WaitForWindowGone(name_, timeoutMs_)) {
        *outcome = "\"" + name_.caption + "\" still shown after " + Seconds();
        return false;
      }
      *outcome = "\"" + name_.caption + "\" is gone";
      return true;
    }
    if (!FindWindowShown(outcome)) {
      return false;
    }
    switch (action.kind) {
      case ActionKind::kWait:
        *outcome = "\"" + name_.caption + "\" is shown";
        return true;
      case ActionKind::kEnter:
        return Key(VK_RETURN, "pressed Enter", outcome);
      case ActionKind::kEscape:
        return Key(VK_ESCAPE, "pressed Escape", outcome);
      case ActionKind::kActivate:
        if (!uidriver::Activate(window_, timeoutMs_, outcome)) return false;
        *outcome = "\"" + name_.caption + "\" is active";
        return true;
      default:
        return OnControl(action, outcome);
    }
  }

 private:
  bool FindWindowShown(std::string* outcome) {
    if (window_ == nullptr || !IsWindow(window_)) {
      window_ = uidriver::WaitForWindow(name_, timeoutMs_);
    }
    if (window_ == nullptr) {
      *outcome = "no window \"" + name_.caption + "\" within " + Seconds();
      return false;
    }
    return true;
  }

  bool Key(UINT virtualKey, const char* done, std::string* outcome) {
    if (!uidriver::PressKey(window_, virtualKey, outcome)) {
      return false;
    }
    *outcome = done;
    return true;
  }

  bool OnControl(const Action& action, std::string* outcome) {
    HWND control = uidriver::FindControl(window_, action.control);
    if (control == nullptr) {
      *outcome = "no such control";
      return false;
    }
    switch (action.kind) {
      case ActionKind::kClick:
        return Done(uidriver::ClickButton(control, outcome), "clicked", outcome);
      case ActionKind::kCheck:
        return Done(uidriver::SetCheck(control, true, outcome), "ticked", outcome);
      case ActionKind::kUncheck:
        return Done(uidriver::SetCheck(control, false, outcome), "cleared", outcome);
      case ActionKind::kType:
        return Done(uidriver::TypeText(control, action.text, outcome), "typed", outcome);
      case ActionKind::kSelect:
        return Done(uidriver::SelectItem(control, action.text, outcome), "selected", outcome);
      default:
        *outcome = OnOneLine(uidriver::TextOf(control));
        return true;
    }
  }

  static std::string OnOneLine(const std::string& text) {
    std::string line;
    for (const char character : text) {
      switch (character) {
        case '\\':
          line += "\\\\";
          break;
        case '\n':
          line += "\\n";
          break;
        case '\r':
          line += "\\r";
          break;
        case '\t':
          line += "\\t";
          break;
        default:
          line += character;
      }
    }
    return line;
  }

  static bool Done(bool succeeded, const char* done, std::string* outcome) {
    if (succeeded) {
      *outcome = done;
    }
    return succeeded;
  }

  std::string Seconds() const { return std::to_string(timeoutMs_ / 1000) + " s"; }

  uidriver::WindowName name_;
  DWORD timeoutMs_;
  HWND window_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  uidriver::Script script;
  std::string error;
  if (!uidriver::ParseScript(std::vector<std::string>(argv + 1, argv + argc), &script, &error)) {
    std::printf("uidriver: %s\n", error.c_str());
    return kUsage;
  }
  Session session(script);
  for (const Action& action : script.actions) {
    std::string outcome;
    const bool succeeded = session.Run(action, &outcome);
    std::printf("%s: %s%s\n", uidriver::Describe(action).c_str(), succeeded ? "" : "FAILED ", outcome.c_str());
    std::fflush(stdout);
    if (!succeeded) {
      return kFailed;
    }
  }
  return 0;
}
