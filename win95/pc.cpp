#include "pc.h"

#include <stdexcept>
#include <string>

#include "clock.h"
#include "common_controls.h"
#include "control_panel.h"
#include "desktop.h"
#include "drives.h"
#include "faults.h"
#include "libraries.h"
#include "mutexes.h"
#include "process_end.h"
#include "programs.h"
#include "registry.h"
#include "remote_access.h"
#include "screen.h"
#include "session.h"
#include "shell.h"
#include "system.h"
#include "user.h"
#include "winsock.h"

namespace win95 {

namespace {

thread_local Pc* current = nullptr;

}  // namespace

struct Pc::Parts {
  explicit Parts(Pc& pc)
      : registry(pc),
        drives(pc),
        programs(pc),
        libraries(pc),
        system(pc),
        desktop(pc),
        user(pc),
        screen(pc),
        winsock(pc),
        ras(pc),
        shell(pc),
        session(pc),
        controlPanel(pc),
        mutexes(pc),
        faults(clock) {}

  Clock clock;
  Registry registry;
  Drives drives;
  Programs programs;
  Libraries libraries;
  System system;
  Desktop desktop;
  User user;
  Screen screen;
  Winsock winsock;
  Ras ras;
  Shell shell;
  Session session;
  ControlPanel controlPanel;
  Mutexes mutexes;
  Faults faults;
  // On the clock's elapsed count: when the innermost run began (0, when the
  // PC was made, before any).
  uint64_t runBegan = 0;
  // Runs under way: 1 while a program runs, 2 while a second runs inside
  // its wait, ...
  int runDepth = 0;
};

Pc::Pc() {
  if (current != nullptr) throw std::logic_error("a second PC while one is live");
  current = this;
  try {
    parts_ = std::make_unique<Parts>(*this);
    winsock().Provide();
    ras().Provide();
    shell().Provide();
    libraries().Provide(kCommonControlsLibrary, CommonControlsExports());
  } catch (...) {
    current = nullptr;
    throw;
  }
}

Pc::~Pc() {
  parts_.reset();
  current = nullptr;
}

Pc& Pc::Current() {
  if (current == nullptr) throw std::logic_error("a Win32 call with no PC live");
  return *current;
}

Clock& Pc::clock() { return parts_->clock; }
Registry& Pc::registry() { return parts_->registry; }
Drives& Pc::drives() { return parts_->drives; }
Programs& Pc::programs() { return parts_->programs; }
Libraries& Pc::libraries() { return parts_->libraries; }
System& Pc::system() { return parts_->system; }
Desktop& Pc::desktop() { return parts_->desktop; }
User& Pc::user() { return parts_->user; }
Screen& Pc::screen() { return parts_->screen; }
Winsock& Pc::winsock() { return parts_->winsock; }
Ras& Pc::ras() { return parts_->ras; }
Shell& Pc::shell() { return parts_->shell; }
Session& Pc::session() { return parts_->session; }
ControlPanel& Pc::controlPanel() { return parts_->controlPanel; }
Mutexes& Pc::mutexes() { return parts_->mutexes; }
Faults& Pc::faults() { return parts_->faults; }

RunResult Pc::Run(const Image& image, const std::string& exePath, const std::string& commandLine) {
  Programs& running = programs();
  const HINSTANCE instance = running.BeginRun(image, exePath, commandLine);
  // However the process ends, its mutex handles close. The outermost one's
  // windows, timers, queue and Winsock go with it, and RAS stops waiting for
  // the delivery of a notification to it; a process that ran inside its wait
  // had none of them, and the waiting one's run goes on as it was.
  struct EndOfRun {
    Pc& pc;
    DWORD processId;
    uint64_t outerBegan;
    DWORD outerLastError;
    ~EndOfRun() {
      pc.mutexes().EndProcess(processId);
      if (pc.parts_->runDepth == 1) {
        pc.winsock().EndProcess();
        pc.desktop().EndProcess();
        pc.ras().EndProcess();
      } else {
        pc.system().SetLastError(outerLastError);
      }
      pc.programs().EndRun();
      pc.parts_->runBegan = outerBegan;
      --pc.parts_->runDepth;
    }
  } endOfRun{*this, running.CurrentProcessId(), parts_->runBegan, system().LastError()};
  parts_->runBegan = clock().Elapsed();
  ++parts_->runDepth;

  RunResult result;
  try {
    result.exitCode = image.entry(instance, nullptr, running.RunArguments(), SW_SHOWNORMAL);
  } catch (const ProcessEnd& end) {
    result.exitCode = end.exitCode;
    result.restartedWindows = end.restartedWindows;
  }
  if (session().TakeProgramEndedByRestart()) result.restartedWindows = true;
  if (result.restartedWindows) libraries().UnloadAll();
  return result;
}

std::vector<LogOnCommand> Pc::LogOn() { return session().LogOn(); }

void Pc::RequireOutermostRun(const std::string& call) const {
  if (parts_->runDepth > 1) {
    throw Stuck(call + " from a program started while another waits: the PC keeps the windows and messages of "
                       "the first program alone");
  }
}

void Pc::Idle() {
  // A timer that is never killed keeps the clock going for ever; no run of
  // the launcher lasts days of the PC's time. What counts is how long the
  // run has lasted, not how long the PC has been up.
  constexpr uint64_t kLongestRunMs = 3ull * 24 * 60 * 60 * 1000;
  if (clock().Elapsed() - parts_->runBegan > kLongestRunMs) {
    throw Stuck("the program still waits after three days of the PC's time; on screen: " + desktop().Describe() +
                "\nstill scripted: " + user().Unfinished());
  }
  RequireOutermostRun("Waiting");
  if (user().ActIfDue()) return;
  if (clock().RunNextEvent()) return;
  throw Stuck("the program waits at " + std::to_string(clock().Now()) +
              " ms with nothing left that could wake it; on screen: " + desktop().Describe() +
              "\nstill scripted: " + user().Unfinished());
}

}  // namespace win95
