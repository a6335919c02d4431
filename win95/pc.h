// The simulated Windows 95 PC: one machine in memory that the Win32 calls of
// the host build act on, and the interface through which a test sets the
// machine up, plays its user and reads back what happened.
//
// A test constructs one `Pc`; while it lives it is the machine that every
// Win32 call of this thread works on. Each part of the machine is an object
// of its own, reached through the accessors below.
#ifndef WIN95_PC_H
#define WIN95_PC_H

#include <windows.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace win95 {

class Clock;
class Registry;
class Drives;
class Programs;
class Libraries;
class System;
class Desktop;
class User;
class Screen;
class Winsock;
class Ras;
class Shell;
class Session;
class ControlPanel;
class Faults;
class Mutexes;

// The program a test starts on the PC: its entry point (the launcher's
// WinMain) and its compiled resources (the bytes of the .res file).
struct Image {
  int (*entry)(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand) = nullptr;
  std::vector<uint8_t> resources;
};

// How a run of a program on the PC ended.
struct RunResult {
  int exitCode = 0;
  // Windows restarted during the run: the program ended as it shut down
  // (exit code 0).
  bool restartedWindows = false;
};

// One command of HKEY_CURRENT_USER's RunOnce key as a log-on found it.
struct LogOnCommand {
  std::string valueName;
  std::string commandLine;
  std::string program;  // the program the command line names; empty when it is not on the PC
  bool ran = false;     // the program was started (Pc::Run) and has ended
  RunResult result;
};

// A fault of the program under test that a person at the PC would notice:
// it waits for ever with nothing left that could wake it, shows a message box
// or dialog the test did not expect, or misuses the API. Thrown out of the
// Win32 call that found it and out of `Pc::Run`.
class Stuck : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Pc {
 public:
  Pc();
  ~Pc();
  Pc(const Pc&) = delete;
  Pc& operator=(const Pc&) = delete;

  // The machine the Win32 calls of this thread act on; fails when none lives.
  static Pc& Current();

  Clock& clock();
  Registry& registry();
  Drives& drives();
  Programs& programs();
  Libraries& libraries();
  System& system();
  Desktop& desktop();
  User& user();
  Screen& screen();
  Winsock& winsock();
  Ras& ras();
  Shell& shell();
  Session& session();
  ControlPanel& controlPanel();
  Mutexes& mutexes();
  // Calls a test makes fail on purpose (faults.h).
  Faults& faults();

  // Runs `image` as a process started from `exePath` (a Windows path on one
  // of the PC's drives) with `commandLine` as GetCommandLineA reports it
  // (the quoted path alone when empty). Returns when the process ends: its
  // entry point returns, or a Win32 call ends the process from inside
  // (ExitProcess, a restart of Windows; see process_end.h). The PC's state
  // stays as the run left it, so a test can run several processes one after
  // the other.
  //
  // A run may start inside another's wait (from a user's action or a clock
  // event): a second program started while the first waits for its user.
  // The first is suspended until the second has ended, then goes on with
  // its thread's last error as it was. The PC keeps one program's windows,
  // message queue and timers, the first's: a process started inside another
  // that opens a window, sets a timer or asks for a message is not modelled
  // and throws Stuck (RequireOutermostRun). It may use everything else, look
  // at the first's windows and bring one to the front. In the host build the
  // two processes share the program's C++ globals, so a program that such a
  // run is to model must end before it touches them.
  RunResult Run(const Image& image, const std::string& exePath, const std::string& commandLine = "");
  // Throws Stuck, naming `call`, when the process that makes it was started
  // inside another's wait.
  void RequireOutermostRun(const std::string& call) const;

  // The user logs on, as after a restart: each value under HKEY_CURRENT_USER
  // "Software\Microsoft\Windows\CurrentVersion\RunOnce" in the order the
  // values were written, deleted before its command runs. A command naming
  // a program image (Programs::InstallImage) runs it as a new process
  // through Run, to its end; a command naming no program on the PC is only
  // recorded. Returns the commands in the order they were taken.
  std::vector<LogOnCommand> LogOn();

  // One step of waiting with nothing to do: lets the user act when a shown
  // window has a scripted action due, else moves the clock to the next event.
  // Throws `Stuck` when neither can happen, or when the latest run (Run) has
  // lasted more than three days of the PC's time, however long the PC has
  // been up.
  void Idle();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace win95

#endif  // WIN95_PC_H
