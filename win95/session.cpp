#include "session.h"

#include <algorithm>

#include "desktop.h"
#include "process_end.h"
#include "programs.h"
#include "registry.h"
#include "system.h"
#include "window.h"

namespace win95 {

namespace {

// A text value's characters up to its terminator.
std::string TextOf(const RegistryValue& value) {
  const auto end = std::find(value.data.begin(), value.data.end(), uint8_t{0});
  return std::string(value.data.begin(), end);
}

}  // namespace

Session::Session(Pc& pc) : pc_(pc) {}

void Session::RefuseExits(DWORD error) {
  refused_ = true;
  refusal_ = error;
}

void Session::AcceptExits() { refused_ = false; }

BOOL Session::ExitWindows(UINT flags, DWORD reserved) {
  if (refused_) pc_.system().SetLastError(refusal_);
  requests_.push_back(ExitRequest{flags, reserved, FALSE});
  if (!ShutDownAllowed(flags)) return FALSE;
  requests_.back().result = TRUE;
  ShutDown();
  return TRUE;
}

BOOL Session::ExitWindowsOfAnotherProgram(UINT flags) {
  if (!ShutDownAllowed(flags)) return FALSE;
  ShutDown();
  return TRUE;
}

bool Session::ShutDownAllowed(UINT flags) {
  if (refused_) return false;
  return (flags & EWX_FORCE) != 0 || WindowsAgreeToEnd();
}

// Each top-level window of the program under test is asked; the first that
// refuses stops the asking, and those that agreed hear that the session goes
// on. When all agree, each hears that it ends.
bool Session::WindowsAgreeToEnd() {
  std::vector<HWND> windows;
  for (HWND handle : pc_.desktop().windows().TopLevel()) {
    if (!pc_.desktop().windows().Find(handle)->foreign) windows.push_back(handle);
  }
  std::vector<HWND> agreed;
  for (HWND window : windows) {
    if (!IsWindow(window)) continue;
    if (SendMessageA(window, WM_QUERYENDSESSION, 0, 0) == 0) {
      for (HWND told : agreed) SendMessageA(told, WM_ENDSESSION, FALSE, 0);
      return false;
    }
    agreed.push_back(window);
  }
  for (HWND window : agreed) {
    if (IsWindow(window)) SendMessageA(window, WM_ENDSESSION, TRUE, 0);
  }
  return true;
}

void Session::ShutDown() {
  pc_.programs().EndAll();
  pc_.desktop().CloseForeignWindows();
  ++restarts_;
  if (pc_.programs().CurrentInstance() == nullptr || programEnded_) return;
  programEnded_ = true;
  throw ProcessEnd{0, true};
}

bool Session::TakeProgramEndedByRestart() {
  const bool ended = programEnded_;
  programEnded_ = false;
  return ended;
}

// Each value as it was at the log-on, in the order the values were written;
// a value is deleted before its command runs, so a command runs once even
// when it writes its value again.
std::vector<LogOnCommand> Session::LogOn() {
  Registry& registry = pc_.registry();
  std::vector<LogOnCommand> commands;
  for (const std::string& name : registry.ValueNames(HKEY_CURRENT_USER, kRunOnceKey)) {
    const auto value = registry.GetValue(HKEY_CURRENT_USER, kRunOnceKey, name);
    if (!value) continue;
    registry.DeleteValue(HKEY_CURRENT_USER, kRunOnceKey, name);
    commands.push_back(RunCommand(name, TextOf(*value)));
    logOnCommands_.push_back(commands.back());
  }
  return commands;
}

// A command whose program is not on the PC is passed over without a word,
// as Windows 95 does.
LogOnCommand Session::RunCommand(const std::string& valueName, const std::string& commandLine) {
  LogOnCommand command;
  command.valueName = valueName;
  command.commandLine = commandLine;
  const auto program = pc_.programs().ProgramOf(commandLine);
  if (!program) return command;
  command.program = *program;
  const Image* image = pc_.programs().ImageAt(*program);
  if (image == nullptr) throw Stuck("a log-on command of a stand-in program (" + *program + ") is not modelled");
  const Image started = *image;
  command.result = pc_.Run(started, *program, commandLine);
  command.ran = true;
  return command;
}

}  // namespace win95
