#include "support/online_pc.h"

namespace testpc {
namespace {

constexpr const char kProductKey[] = "Software\\Orvex\\Plaxium\\Main";
constexpr const char kExplorerKey[] = "Software\\Microsoft\\Internet Explorer";

}  // namespace

OnlinePc::OnlinePc() {
  InsertCd();
  WriteConfig(std::string("[PLAXINOW]\r\nMODE=WEB_LAUNCH\r\nPARAM=") + kServiceAddress + "\r\n");
  SetLauncherValue("ZORT", std::string("1", 2));
  SetExplorerVersion("103");
  InstallSetupProgram();
  pc.winsock().AnswerLookups(800, 0);
  pc.shell().SetResult(42);
}

void OnlinePc::InstallSetupProgram(const SetupRun& run) {
  pc.programs().Install("D:\\plaxium\\Setup.exe", [this, run](const std::string&) {
    ++setupRuns;
    win95::ProgramRun started;
    started.runTimeMs = run.runTimeMs;
    started.onExit = [this, run] {
      if (!run.opensWindow) {
        if (run.succeeds) InstallProduct();
        return;
      }
      pc.clock().Schedule(run.windowAfterMs, [this, run] {
        const HWND window = pc.desktop().OpenForeignWindow(kSetupWindowTitle, "PlaxiumSetupFrame");
        pc.clock().Schedule(run.windowForMs, [this, run, window] {
          if (run.succeeds) InstallProduct();
          pc.desktop().CloseForeignWindow(window);
        });
      });
    };
    return started;
  });
}

void OnlinePc::InstallBrowserInstaller(const BrowserInstallerRun& run) {
  pc.programs().Install("D:\\plaxium\\MSIE\\msie20.exe", [this, run](const std::string&) {
    ++browserInstallerRuns;
    consoleHandlersDuringInstaller = pc.system().ConsoleHandlerCount();
    SetExplorerVersion("200");
    if (run.takesOutTheCd) pc.drives().TakeOutDisc('D');
    if (run.restartAfterMs) {
      pc.clock().Schedule(*run.restartAfterMs, [this] { pc.session().ExitWindowsOfAnotherProgram(EWX_REBOOT); });
    }
    win95::ProgramRun installer;
    installer.runTimeMs = 20000;
    return installer;
  });
}

void OnlinePc::SetExplorerVersion(const std::string& version) {
  pc.registry().SetString(HKEY_LOCAL_MACHINE, kExplorerKey, "IVer", version);
}

void OnlinePc::RemoveBrowser() {
  pc.registry().DeleteValue(HKEY_LOCAL_MACHINE, kExplorerKey, "IVer");
}

void OnlinePc::InstallProduct() {
  SetLauncherValue("InstallSuccessful", std::string("1", 2));
  pc.registry().SetString(HKEY_LOCAL_MACHINE, kProductKey, "Current Version", "1.0");
}

std::vector<win95::ProcessStart> OnlinePc::StartsOf(const std::string& fileName) {
  std::vector<win95::ProcessStart> starts;
  for (const auto& start : pc.programs().Starts()) {
    if (start.program.size() >= fileName.size() &&
        start.program.compare(start.program.size() - fileName.size(), fileName.size(), fileName) == 0) {
      starts.push_back(start);
    }
  }
  return starts;
}

}  // namespace testpc
