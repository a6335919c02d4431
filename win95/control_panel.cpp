#include "control_panel.h"

#include "clock.h"
#include "desktop.h"
#include "drives.h"
#include "names.h"
#include "pc.h"
#include "programs.h"

namespace win95 {

namespace {

constexpr const char kModemWizardArguments[] = "MODEM.CPL,,ADD";
constexpr const char kDialogClass[] = "#32770";

bool AsksForModemWizard(const std::string& commandLine) {
  return LowerCase(commandLine).find(LowerCase(kModemWizardArguments)) != std::string::npos;
}

}  // namespace

ControlPanel::ControlPanel(Pc& pc) : pc_(pc) {}

void ControlPanel::Install(const std::string& windowsPath, ModemWizardPlay play) {
  play_ = std::move(play);
  pc_.programs().Install(windowsPath, [this](const std::string& commandLine) {
    commandLines_.push_back(commandLine);
    if (AsksForModemWizard(commandLine) && play_.shows) StartWizard();
    return ProgramRun{0, 0, nullptr};
  });
}

HWND ControlPanel::WizardWindow() const {
  return wizardWindow_ != nullptr && pc_.desktop().IsForeignWindowOpen(wizardWindow_) ? wizardWindow_ : nullptr;
}

// The wizard's process runs from the start; its window appears later and,
// when the user closes it, the process ends. A restart of Windows in
// between ends the process and takes the window: nothing more happens then.
void ControlPanel::StartWizard() {
  const DWORD process = pc_.programs().StartProcessOf(pc_.drives().WindowsDirectory() + "\\RUNDLL32.EXE");
  wizardProcess_ = process;
  wizardWindow_ = nullptr;
  const ModemWizardPlay play = play_;
  pc_.clock().Schedule(play.showAfterMs, [this, process, play] {
    if (!pc_.programs().IsRunning(process)) return;
    const HWND window = pc_.desktop().OpenForeignWindow(play.title, kDialogClass, process);
    if (wizardProcess_ == process) wizardWindow_ = window;
    if (!play.closeAfterMs) return;
    pc_.clock().Schedule(*play.closeAfterMs, [this, process, window, play] {
      if (!pc_.programs().IsRunning(process)) return;
      pc_.desktop().CloseForeignWindow(window);
      if (play.finished) play.finished();
      pc_.programs().EndProcess(process, 0);
    });
  });
}

}  // namespace win95
