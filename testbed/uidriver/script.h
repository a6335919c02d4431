// The UI driver's command line, read as a script: one top-level window,
// named by its caption (and optionally its class), and the actions a user
// takes on it, in order.
//
//   uidriver [--timeout SECONDS] [--class CLASS] CAPTION ACTION...
//
//   wait                  the window is shown
//   wait-gone             no such window is left (closed or never shown)
//   click CONTROL         press a button
//   check CONTROL         tick a check box; uncheck CONTROL clears it
//   read CONTROL          print the control's text
//   type CONTROL TEXT     replace an edit's text, typed character by character
//   select CONTROL TEXT   choose the combo box item that begins with TEXT
//   enter, escape         press the key in the window
//   activate              the window is (or becomes, within the time-out) the
//                         active one, its caption drawn so
//
// CONTROL is a control id in decimal, or the text of the control (the
// ampersand of a mnemonic ignored).
#ifndef TESTBED_UIDRIVER_SCRIPT_H
#define TESTBED_UIDRIVER_SCRIPT_H

#include <string>
#include <vector>

namespace uidriver {

enum class ActionKind { kWait, kWaitGone, kClick, kCheck, kUncheck, kRead, kType, kSelect, kEnter, kEscape, kActivate };

struct Action {
  ActionKind kind;
  std::string control;  // empty for wait, wait-gone, enter, escape and activate
  std::string text;     // for type and select
};

struct Script {
  std::string caption;
  std::string windowClass;  // empty: any class
  unsigned timeoutSeconds = 30;
  std::vector<Action> actions;
};

// Reads the arguments after the program name. Returns false with a message
// in *error when they do not form a script.
bool ParseScript(const std::vector<std::string>& arguments, Script* script, std::string* error);

// The action as it was written, to head its line of output.
std::string Describe(const Action& action);

}  // namespace uidriver

#endif
