#include "support/security_properties.h"

#include <strings.h>

#include <optional>
#include <set>

#include "win95/drives.h"
#include "win95/libraries.h"
#include "win95/programs.h"
#include "win95/registry.h"
#include "win95/remote_access.h"
#include "win95/screen.h"
#include "win95/session.h"
#include "win95/shell.h"
#include "win95/system.h"

namespace testpc {
namespace {

constexpr const char kRunOnceKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";
constexpr const char kResumeValue[] = "PLaxiNow";
constexpr size_t kLongestCommand = 259;

bool SameName(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

// The program path a command line starts with, as Windows reads it: inside
// the quotes, or up to the first blank; nothing for an unclosed quote.
std::optional<std::string> ProgramOf(const std::string& commandLine) {
  if (commandLine.empty() || commandLine[0] != '"') return commandLine.substr(0, commandLine.find(' '));
  const size_t close = commandLine.find('"', 1);
  if (close == std::string::npos) return std::nullopt;
  return commandLine.substr(1, close - 1);
}

std::vector<std::string> LibrariesNotLoadedFromTheSystemDirectory(win95::Pc& pc, const LauncherCommandLines&) {
  const std::string directory = pc.drives().SystemDirectory() + "\\";
  std::vector<std::string> breaches;
  for (const win95::LibraryCall& call : pc.libraries().Calls()) {
    if (call.kind != win95::LibraryCall::Kind::kLoad) continue;
    const bool inDirectory =
        call.name.size() > directory.size() && SameName(call.name.substr(0, directory.size()), directory);
    if (!inDirectory || call.name.find('\\', directory.size()) != std::string::npos) {
      breaches.push_back("LoadLibraryA(\"" + call.name + "\")");
    }
  }
  return breaches;
}

// Whether Windows, handed `commandLine`, had to guess where the program path
// ends: an unclosed quote, or a path with a blank outside quotes. Windows
// guesses the program of an unquoted line blank by blank; `found`, the
// program it found (empty for none), shows whether the path held a blank.
bool ProgramPathUnquoted(const std::string& commandLine, const std::string& found) {
  const bool quoted = !commandLine.empty() && commandLine[0] == '"';
  const std::optional<std::string> program = ProgramOf(commandLine);
  const std::string path = found.empty() ? program.value_or("") : found;
  return !program || (!quoted && path.find(' ') != std::string::npos);
}

// Each program started, and each command the log-on ran (the resume command
// among them).
std::vector<std::string> ProgramPathsWithAnUnquotedSpace(win95::Pc& pc, const LauncherCommandLines&) {
  std::vector<std::string> breaches;
  for (const win95::ProcessStart& start : pc.programs().Starts()) {
    if (start.commandLine && ProgramPathUnquoted(*start.commandLine, start.program)) {
      breaches.push_back("CreateProcessA(\"" + *start.commandLine + "\")");
    }
  }
  for (const win95::LogOnCommand& command : pc.session().LogOnCommands()) {
    if (ProgramPathUnquoted(command.commandLine, command.program)) {
      breaches.push_back("log-on command \"" + command.commandLine + "\"");
    }
  }
  return breaches;
}

// A resume command is whole when it starts with a program path that exists
// and repeats one launcher run's command line after one blank; the path
// alone is the one way out when both do not fit.
std::optional<std::string> ResumeCommandFault(win95::Pc& pc, const std::vector<uint8_t>& bytes, DWORD type,
                                              const LauncherCommandLines& launches) {
  if (type != REG_SZ) return "not a text";
  if (bytes.empty() || bytes.back() != '\0') return "without its terminator";
  const std::string command(bytes.begin(), bytes.end() - 1);
  if (command.find('\0') != std::string::npos) return "cut by a null byte";
  if (command.size() > kLongestCommand) return "over " + std::to_string(kLongestCommand) + " characters";
  const std::optional<std::string> program = ProgramOf(command);
  if (!program || !pc.drives().Exists(*program)) return "a program path that names no file";
  const size_t programLength = program->size() + (command[0] == '"' ? 2 : 0);
  const std::string rest = command.substr(programLength);
  for (const std::string& launch : launches) {
    if (rest == " " + launch) return std::nullopt;
    if (rest.empty() && programLength + 1 + launch.size() > kLongestCommand) return std::nullopt;
  }
  return "not repeating the launcher's command line";
}

std::vector<std::string> ResumeCommandsTooLongOrCutShort(win95::Pc& pc, const LauncherCommandLines& launches) {
  struct Written {
    std::vector<uint8_t> bytes;
    DWORD type;
  };
  std::vector<Written> commands;
  for (const win95::RegistryWrite& write : pc.registry().Writes()) {
    if (SameName(write.key, std::string("HKEY_CURRENT_USER\\") + kRunOnceKey) && SameName(write.name, kResumeValue)) {
      commands.push_back({write.data, write.type});
    }
  }
  const auto kept = pc.registry().GetValue(HKEY_CURRENT_USER, kRunOnceKey, kResumeValue);
  if (kept) commands.push_back({kept->data, kept->type});
  std::vector<std::string> breaches;
  for (const Written& command : commands) {
    const std::optional<std::string> fault = ResumeCommandFault(pc, command.bytes, command.type, launches);
    if (!fault) continue;
    breaches.push_back("resume command \"" + std::string(command.bytes.begin(), command.bytes.end()) + "\": " + *fault);
  }
  return breaches;
}

// Every text the PC keeps of what the launcher did, each with where it was
// found; the password of a dial, which RAS must be given, left out.
std::vector<std::pair<std::string, std::string>> TextsKept(win95::Pc& pc) {
  std::vector<std::pair<std::string, std::string>> texts;
  const auto add = [&](const std::string& where, const std::string& text) { texts.emplace_back(where, text); };
  for (const std::string& text : pc.system().DebugOutput()) add("debug string", text);
  const win95::Screen& screen = pc.screen();
  for (const win95::MessageBoxRecord& box : screen.messageBoxes()) {
    add("message box", box.text);
    add("message box caption", box.caption);
  }
  for (const win95::WindowTextRecord& shown : screen.windowTexts()) add("window text", shown.text);
  for (const win95::DialogView& view : screen.views()) {
    for (const win95::ControlView& control : view.controls) {
      add("control seen", control.text);
      for (const std::string& item : control.items) add("list item seen", item);
    }
  }
  for (const win95::RegistryWrite& write : pc.registry().Writes()) {
    const std::string data(write.data.begin(), write.data.end());
    add("registry value written", write.key + "\\" + write.name + "=" + data);
  }
  for (const win95::RasCall& call : pc.ras().Calls()) {
    add("RAS call", call.entryName + " " + call.userName);
    if (call.function != win95::RasCall::Function::kDial) add("RAS call", call.password);
  }
  for (const win95::ProcessStart& start : pc.programs().Starts()) add("command line", start.commandLine.value_or(""));
  for (const win95::LogOnCommand& command : pc.session().LogOnCommands()) add("log-on command", command.commandLine);
  for (const win95::ShellExecution& opened : pc.shell().Executions()) {
    add("shell", opened.file.value_or("") + " " + opened.parameters.value_or(""));
  }
  return texts;
}

std::vector<std::string> PasswordsLetOut(win95::Pc& pc, const LauncherCommandLines&) {
  std::set<std::string> passwords;
  for (const win95::PhonebookEntry& entry : pc.ras().Phonebook()) passwords.insert(entry.password);
  for (const win95::RasCall& dial : pc.ras().CallsOf(win95::RasCall::Function::kDial)) passwords.insert(dial.password);
  std::vector<std::string> breaches;
  for (const auto& [where, text] : TextsKept(pc)) {
    for (const std::string& password : passwords) {
      if (password.empty() || text.find(password) == std::string::npos) continue;
      breaches.push_back(where + ": \"" + text + "\"");
    }
  }
  return breaches;
}

}  // namespace

const std::vector<SecurityProperty>& SecurityProperties() {
  static const std::vector<SecurityProperty> properties = {
      {"every library is loaded by its full path in the system directory", LibrariesNotLoadedFromTheSystemDirectory},
      {"no program path with a blank is started unquoted", ProgramPathsWithAnUnquotedSpace},
      {"every resume command fits and is whole", ResumeCommandsTooLongOrCutShort},
      {"no password is let out but to the dial", PasswordsLetOut},
  };
  return properties;
}

}  // namespace testpc
