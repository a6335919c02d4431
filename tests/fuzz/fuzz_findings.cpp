#include "fuzz_findings.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "common/process_values.h"
#include "win95/desktop.h"
#include "win95/gdi_objects.h"
#include "win95/screen.h"
#include "win95/winsock.h"

namespace fuzz {
namespace {

template <size_t N>
void CheckTerminated(const char (&text)[N], const char* name) {
  if (memchr(text, '\0', N) == nullptr) ReportFinding(std::string(name) + " has no terminator");
}

void CheckProcessValues() {
  CheckTerminated(g_process.szModuleDir, "the module directory");
  CheckTerminated(g_process.szMediaRoot, "the media root");
  CheckTerminated(g_process.szMediaProbePath, "the media probe path");
  CheckTerminated(g_process.szCdRequestPhrase, "the CD request phrase");
  CheckTerminated(g_process.szLaunchTarget, "the launch target");
  CheckTerminated(g_process.szWelcomeChoice, "the welcome choice");
  if (g_process.nLaunchKind != kLaunchWebAddress && g_process.nLaunchKind != kLaunchDocument) {
    ReportFinding("launch kind " + std::to_string(g_process.nLaunchKind));
  }
  if (g_process.nSkipBrowser != 0 && g_process.nSkipBrowser != 1) {
    ReportFinding("skip-browser flag " + std::to_string(g_process.nSkipBrowser));
  }
}

void CheckNothingLeftOpen(testpc::LauncherPc& home) {
  win95::Pc& pc = home.pc;
  if (pc.registry().OpenHandleCount() != 0) {
    ReportFinding(std::to_string(pc.registry().OpenHandleCount()) + " registry keys left open");
  }
  if (pc.programs().OpenHandleCount() != 0) {
    ReportFinding(std::to_string(pc.programs().OpenHandleCount()) + " process or thread handles left open");
  }
  if (pc.drives().OpenSearchCount() != 0) {
    ReportFinding(std::to_string(pc.drives().OpenSearchCount()) + " file searches left open");
  }
  if (pc.desktop().gdi().LivePalettes() != 0) {
    ReportFinding(std::to_string(pc.desktop().gdi().LivePalettes()) + " palettes left undeleted");
  }
  for (const char* library : {"comctl32.dll", "wsock32.dll", "rasapi32.dll", "shell32.dll"}) {
    if (pc.libraries().ReferenceCount(library) != 0) ReportFinding(std::string(library) + " left loaded");
  }
  int granted = 0;
  for (const win95::WinsockStartup& startup : pc.winsock().Startups()) granted += startup.result == 0 ? 1 : 0;
  int cleaned = 0;
  for (int result : pc.winsock().Cleanups()) cleaned += result == 0 ? 1 : 0;
  if (granted != cleaned) {
    ReportFinding(std::to_string(granted) + " Winsock start-ups, " + std::to_string(cleaned) + " clean-ups");
  }
}

}  // namespace

void ReportFinding(const std::string& what) {
  fprintf(stderr, "\n==== PlaxiNow fuzz finding: %s\n", what.c_str());
  abort();
}

void RunWithoutFindings(testpc::LauncherPc& home, const std::function<void()>& run) {
  try {
    run();
  } catch (const win95::Stuck& stuck) {
    ReportFinding(std::string("the launcher is stuck: ") + stuck.what() + "\nall along, " + home.pc.screen().Describe());
  }
  CheckProcessValues();
  CheckNothingLeftOpen(home);
}

}  // namespace fuzz
