#include "uidriver/script.h"

#include <cstdlib>

namespace uidriver {

namespace {

struct ActionSyntax {
  const char* name;
  ActionKind kind;
  int operands;  // 0: none, 1: CONTROL, 2: CONTROL TEXT
};

constexpr ActionSyntax kActions[] = {
    {"wait", ActionKind::kWait, 0},       {"wait-gone", ActionKind::kWaitGone, 0},
    {"click", ActionKind::kClick, 1},     {"check", ActionKind::kCheck, 1},
    {"uncheck", ActionKind::kUncheck, 1}, {"read", ActionKind::kRead, 1},
    {"type", ActionKind::kType, 2},       {"select", ActionKind::kSelect, 2},
    {"enter", ActionKind::kEnter, 0},     {"escape", ActionKind::kEscape, 0},
    {"activate", ActionKind::kActivate, 0},
};

const ActionSyntax* FindSyntax(const std::string& name) {
  for (const ActionSyntax& syntax : kActions) {
    if (name == syntax.name) {
      return &syntax;
    }
  }
  return nullptr;
}

const ActionSyntax& SyntaxOf(ActionKind kind) {
  for (const ActionSyntax& syntax : kActions) {
    if (syntax.kind == kind) {
      return syntax;
    }
  }
  return kActions[0];
}

bool ParseSeconds(const std::string& text, unsigned* seconds) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 5) {
    return false;
  }
  *seconds = static_cast<unsigned>(std::strtoul(text.c_str(), nullptr, 10));
  return *seconds > 0;
}

}  // namespace

bool ParseScript(const std::vector<std::string>& arguments, Script* script, std::string* error) {
  size_t next = 0;
  while (next + 1 < arguments.size() && (arguments[next] == "--timeout" || arguments[next] == "--class")) {
    if (arguments[next] == "--class") {
      script->windowClass = arguments[next + 1];
    } else if (!ParseSeconds(arguments[next + 1], &script->timeoutSeconds)) {
      *error = "--timeout takes a number of seconds, not \"" + arguments[next + 1] + "\"";
      return false;
    }
    next += 2;
  }
  if (next >= arguments.size()) {
    *error = "no window caption";
    return false;
  }
  script->caption = arguments[next++];
  while (next < arguments.size()) {
    const ActionSyntax* syntax = FindSyntax(arguments[next]);
    if (syntax == nullptr) {
      *error = "unknown action \"" + arguments[next] + "\"";
      return false;
    }
    if (arguments.size() - next - 1 < static_cast<size_t>(syntax->operands)) {
      *error = std::string("\"") + syntax->name + "\" is missing its operands";
      return false;
    }
    Action action{syntax->kind, "", ""};
    if (syntax->operands >= 1) {
      action.control = arguments[next + 1];
    }
    if (syntax->operands == 2) {
      action.text = arguments[next + 2];
    }
    script->actions.push_back(action);
    next += 1 + syntax->operands;
  }
  if (script->actions.empty()) {
    *error = "no action";
    return false;
  }
  return true;
}

std::string Describe(const Action& action) {
  std::string description = SyntaxOf(action.kind).name;
  if (!action.control.empty()) {
    description += " " + action.control;
  }
  if (action.kind == ActionKind::kType || action.kind == ActionKind::kSelect) {
    description += " \"" + action.text + "\"";
  }
  return description;
}

}  // namespace uidriver
