// A home PC for the launcher's tests: Windows 95 on drive C: (a hard disk),
// a CD-ROM drive D: that is empty until the Plaxium CD goes in, and the
// launcher's executable on the hard disk.
#ifndef TESTS_HOST_SUPPORT_LAUNCHER_PC_H
#define TESTS_HOST_SUPPORT_LAUNCHER_PC_H

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/launcher_texts.h"
#include "win95/clock.h"
#include "win95/control_panel.h"
#include "win95/desktop.h"
#include "win95/dialog_template.h"
#include "win95/drives.h"
#include "win95/libraries.h"
#include "win95/pc.h"
#include "win95/programs.h"
#include "win95/registry.h"
#include "win95/screen.h"
#include "win95/session.h"
#include "win95/system.h"
#include "win95/user.h"

namespace testpc {

constexpr const char kLauncherKey[] = "Software\\Orvex\\Plaxium\\Main\\PlaxiNow";
constexpr const char kExplorerPolicyKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer";
constexpr const char kDefaultLauncherPath[] = "C:\\PLAXINOW\\PlaxiNow.exe";
constexpr const char kModemClassKey[] = "System\\CurrentControlSet\\Services\\Class\\Modem";
// Where Windows 95 keeps the control panel (Wine keeps it in the system
// directory).
constexpr const char kControlPanelPath[] = "C:\\WINDOWS\\CONTROL.EXE";

// The launcher's dialogs by their templates, as Dialogs() tells them apart.
constexpr int kWelcomeTemplate = 101;
constexpr int kMainTemplate = 102;
constexpr int kProbeTemplate = 103;
constexpr int kSignUpTemplate = 130;

// The launcher as a program image: its entry point and its compiled resources,
// read once.
const win95::Image& LauncherImage();
// A dialog template of the launcher's resources, as the dialog manager reads
// it; throws when there is none.
win95::DialogTemplate LauncherTemplate(int templateId);
// The launcher's image with one resource left out of its resources.
win95::Image LauncherImageWithout(LPCSTR type, LPCSTR name);

class LauncherPc {
 public:
  LauncherPc();
  LauncherPc(const LauncherPc&) = delete;
  LauncherPc& operator=(const LauncherPc&) = delete;

  // The Plaxium CD's files on `drive`: the evaluation program (a stand-in
  // that answers "-e" with the component bit set it keeps and adds the bits
  // of "-i N" to it), the account document and the provider's dialer files.
  void InsertCd(char drive = 'D');
  // The evaluation program alone at `directory` + "plaxium\pxnetsue.exe".
  void PlaceEvaluationProgram(const std::string& directory);
  void EjectCd(char drive = 'D');

  // Where the launcher's executable lies: its image at that path, so that a
  // log-on's resume command starts it again as a new process.
  void PlaceLauncher(const std::string& windowsPath);
  // PLAXINOW.INI beside the launcher.
  void WriteConfig(const std::string& text);

  // Starts the launcher as the user does, and returns when it has ended.
  win95::RunResult RunLauncher();
  // Starts the launcher and cancels the installation at its greeting, so
  // that what start-up did is all that happens.
  win95::RunResult RunStartUp();

  // A modem of the modem class key: subkey `subkey` ("0000") with "Model"
  // = `model` and, with `withReset`, "Reset" = "ATZ<cr>".
  void AddModem(const std::string& subkey, const std::string& model, bool withReset = true);
  // What a wizard that installs a modem does as the user finishes it: the
  // modem under the next free subkey ("0000", "0001", ...).
  std::function<void()> InstallsModem(const std::string& model);
  // The control panel at `windowsPath`, with its modem wizard playing `play`.
  void InstallControlPanel(win95::ModemWizardPlay play, const std::string& windowsPath = kControlPanelPath);
  // The resume entries and other commands left for the next log-on.
  std::vector<std::string> RunOnceNames();

  // The user gives up the network set-up that a failed probe leads to on a
  // PC with the dial-up drivers and no phonebook entry: they cancel its
  // sign-up offer.
  void GiveUpNetworkSetUp();

  // A value of the launcher key, as bytes; nothing when it is missing.
  std::optional<std::string> LauncherValue(const std::string& name);
  void SetLauncherValue(const std::string& name, const std::string& bytes);
  // The Explorer CD AutoRun policy as bytes; nothing when it is missing.
  std::optional<std::string> AutoRunPolicy();

  // Message boxes shown so far with this caption.
  std::vector<win95::MessageBoxRecord> MessageBoxes(const std::string& caption);
  // Dialogs shown so far from this template.
  std::vector<win95::DialogRecord> Dialogs(int templateId);

  win95::Pc pc;
  int components = 29;                         // the evaluation program's kept bit set
  std::vector<std::string> evaluationCommands;  // command lines the evaluation program saw
  std::string launcherPath = kDefaultLauncherPath;
};

// Runs `body` inside a process of the launcher's image started from
// `exePath`, so the launcher's functions can be called one by one.
void RunInLauncherProcess(win95::Pc& pc, const std::string& exePath, const std::function<void()>& body);

// Text of a byte string for test output.
std::string Bytes(const std::string& bytes);

}  // namespace testpc

#endif  // TESTS_HOST_SUPPORT_LAUNCHER_PC_H
