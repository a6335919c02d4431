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
#include <filesystem>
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

// The program a test starts on the PC: its entry point (the launcher's
// WinMain) and its compiled resources (the bytes of the .res file).
struct Image {
  int (*entry)(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand) = nullptr;
  std::vector<uint8_t> resources;
};

// How a run of a program on the PC ended.
struct RunResult {
  int exitCode = 0;
  bool restartedWindows = false;  // the run ended because Windows restarted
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

  // Runs `image` as a process started from `exePath` (a Windows path on one
  // of the PC's drives) with `commandLine` as GetCommandLineA reports it
  // (the quoted path alone when empty). Returns when the process ends: its
  // entry point returns, or a Win32 call ends the process from inside
  // (ExitProcess, a restart of Windows; see process_end.h). The PC's state
  // stays as the run left it, so a test can run several processes one after
  // the other.
  RunResult Run(const Image& image, const std::string& exePath, const std::string& commandLine = "");

  // One step of waiting with nothing to do: lets the user act when a shown
  // window has a scripted action due, else moves the clock to the next event.
  // Throws `Stuck` when neither can happen.
  void Idle();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace win95

#endif  // WIN95_PC_H
