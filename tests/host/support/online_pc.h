// A home PC that is already on the Internet: the launcher's PC with the
// Plaxium CD in, a usable web browser, the configuration file naming the
// service's web address and the welcome dialog passed before. The service
// software is not installed yet; the CD's setup program installs it.
#ifndef TESTS_HOST_SUPPORT_ONLINE_PC_H
#define TESTS_HOST_SUPPORT_ONLINE_PC_H

#include <optional>
#include <string>

#include "support/launcher_pc.h"
#include "win95/shell.h"
#include "win95/winsock.h"

namespace testpc {

constexpr const char kServiceAddress[] = "http://www.plaxium.com/";
constexpr const char kSetupWindowTitle[] = "Plaxium Setup";
constexpr const char kResumeValue[] = "PLaxiNow";
// The resume command of the launcher started from its default place with no
// arguments: its path, a space, and the command line Windows reports.
constexpr const char kResumeCommand[] = "C:\\PLAXINOW\\PlaxiNow.exe \"C:\\PLAXINOW\\PlaxiNow.exe\"";

struct SetupRun {
  DWORD runTimeMs = 3000;        // the setup process itself
  DWORD windowAfterMs = 2000;    // its window opens this long after the process ended ...
  DWORD windowForMs = 4000;      // ... and stays up this long
  bool opensWindow = true;
  bool succeeds = true;          // writes "InstallSuccessful" = "1" and the product key
};

// What the CD's browser installer does besides installing Internet Explorer
// 2.0 as it starts and running for 20 s.
struct BrowserInstallerRun {
  // It restarts Windows (ExitWindowsEx without EWX_FORCE, the launcher's
  // windows asked first) this long after its start, before it ends.
  std::optional<DWORD> restartAfterMs;
  // It asks for the Windows 95 CD: the Plaxium CD is out of drive D: from
  // its start on.
  bool takesOutTheCd = false;
};

class OnlinePc : public LauncherPc {
 public:
  OnlinePc();

  // The CD's setup program "plaxium\Setup.exe", behaving as `run` says.
  void InstallSetupProgram(const SetupRun& run = SetupRun{});
  // The CD's browser installer "plaxium\MSIE\msie20.exe".
  void InstallBrowserInstaller(const BrowserInstallerRun& run = BrowserInstallerRun{});
  // Internet Explorer's version string ("IVer"); no browser at all when
  // never set.
  void SetExplorerVersion(const std::string& version);
  void RemoveBrowser();
  // The service software as its setup program leaves it.
  void InstallProduct();

  // Each start of a program whose path ends with `fileName`.
  std::vector<win95::ProcessStart> StartsOf(const std::string& fileName);

  int setupRuns = 0;
  int browserInstallerRuns = 0;
  size_t consoleHandlersDuringInstaller = 0;
};

}  // namespace testpc

#endif  // TESTS_HOST_SUPPORT_ONLINE_PC_H
