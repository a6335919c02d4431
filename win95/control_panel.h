// The control panel, CONTROL.EXE, as the launcher uses it: started with
// "MODEM.CPL,,ADD" it hands the modem wizard to a process of its own (the
// wizard's, a RUNDLL32.EXE of the Windows directory) and ends at once, as
// Windows 95's does. The wizard's window is a dialog ("#32770") of that
// process; a test says whether and when it appears and when the user closes
// it. With other arguments the control panel ends at once, showing nothing
// (its folder window is not modelled).
#ifndef WIN95_CONTROL_PANEL_H
#define WIN95_CONTROL_PANEL_H

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace win95 {

class Pc;

constexpr const char kModemWizardTitle[] = "Install New Modem";

// What the modem wizard does, timed on the PC's clock.
struct ModemWizardPlay {
  bool shows = true;                         // false: the wizard never starts
  std::string title = kModemWizardTitle;     // another language's title is another text
  DWORD showAfterMs = 1000;                  // after the control panel started
  std::optional<DWORD> closeAfterMs = 5000;  // after it appeared; empty: the user never closes it
  std::function<void()> finished;            // runs as the user closes it (a modem installed)
};

class ControlPanel {
 public:
  explicit ControlPanel(Pc& pc);
  ControlPanel(const ControlPanel&) = delete;
  ControlPanel& operator=(const ControlPanel&) = delete;

  // CONTROL.EXE at `windowsPath`, whose modem wizard plays `play` each time.
  void Install(const std::string& windowsPath, ModemWizardPlay play);
  // The command line of each start, in order.
  const std::vector<std::string>& CommandLines() const { return commandLines_; }
  // The process of the last wizard started; 0 when none was.
  DWORD WizardProcessId() const { return wizardProcess_; }
  // The last wizard's window while it is open; null otherwise.
  HWND WizardWindow() const;

 private:
  void StartWizard();

  Pc& pc_;
  ModemWizardPlay play_;
  std::vector<std::string> commandLines_;
  DWORD wizardProcess_ = 0;
  HWND wizardWindow_ = nullptr;
};

}  // namespace win95

#endif  // WIN95_CONTROL_PANEL_H
