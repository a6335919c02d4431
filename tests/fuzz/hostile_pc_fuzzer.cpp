// Fuzz target: the whole launcher on a hostile PC. Starting from a PC that is
// online with the Plaxium CD in, the input decides where the launcher lies,
// its configuration file (lines up to 64 KB), the launcher key's values (up
// to 64 KB, and whether the key takes writes), Windows' version and processor, how Winsock answers and
// when, what the CD's programs exit with and how long they take, what the
// shell answers, whether and when the CD goes away and comes back, messages
// other programs post or send to the launcher's windows, and then how the
// user answers. Whatever the launcher leaves under the RunOnce key runs at the
// next log-ons, as after a restart, so a road goes on where its resume entry
// says. The launcher must never crash, hang, leave anything open or trip a
// sanitizer.
#include <fuzzer/FuzzedDataProvider.h>
#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "fuzz_findings.h"
#include "fuzzed_text.h"
#include "fuzzed_user.h"
#include "support/online_pc.h"
#include "win95/clock.h"
#include "win95/desktop.h"

namespace {

// Where the online PC writes its configuration file: beside the launcher's
// first place.
constexpr char kOnlinePcConfigFile[] = "C:\\PLAXINOW\\PLAXINOW.INI";

// Virtual times of the PC's own doings, from at once to after the whole road.
constexpr DWORD kTimesMs[8] = {0, 1, 500, 1000, 2999, 6000, 15000, 120000};

DWORD TimeFrom(FuzzedDataProvider& input) { return kTimesMs[input.ConsumeIntegral<uint8_t>() % 8]; }

// Path components of the launcher's folder: letters, digits and the other
// characters a Windows 95 file name may hold.
std::string PathComponent(FuzzedDataProvider& input) {
  static const char kCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 _-~!#$%&'()@^{}";
  const size_t length = input.ConsumeIntegralInRange<size_t>(1, 60);
  std::string component;
  for (size_t i = 0; i < length; ++i) component += kCharacters[input.ConsumeIntegral<uint8_t>() % (sizeof(kCharacters) - 1)];
  if (component.find_first_not_of(' ') == std::string::npos) component[0] = 'P';
  return component;
}

std::string LauncherPath(FuzzedDataProvider& input) {
  switch (input.ConsumeIntegral<uint8_t>() % 5) {
    case 0: return testpc::kDefaultLauncherPath;
    case 1: return "D:\\PlaxiNow.exe";
    case 2: return "C:\\PLAXINOW.EXE";
    case 3: return "D:\\plaxium\\PlaxiNow.exe";
    default: {
      std::string path = "C:";
      const size_t depth = input.ConsumeIntegralInRange<size_t>(1, 6);
      for (size_t i = 0; i < depth; ++i) path += "\\" + PathComponent(input);
      return path + "\\PlaxiNow.exe";
    }
  }
}

void PlaceLauncher(FuzzedDataProvider& input, testpc::OnlinePc& home) {
  const std::string path = LauncherPath(input);
  if (path == home.launcherPath) return;
  home.pc.drives().RemoveFile(home.launcherPath);
  home.PlaceLauncher(path);
}

// The online PC's own configuration file goes first; the input decides what
// lies beside the launcher instead.
void WriteConfiguration(FuzzedDataProvider& input, testpc::OnlinePc& home) {
  home.pc.drives().RemoveFile(kOnlinePcConfigFile);
  switch (input.ConsumeIntegral<uint8_t>() % 4) {
    case 0: home.WriteConfig(std::string("[PLAXINOW]\r\nMODE=WEB_LAUNCH\r\nPARAM=") + testpc::kServiceAddress + "\r\n"); break;
    case 1: home.WriteConfig("[PLAXINOW]\r\nMODE=PXI_LAUNCH\r\nPARAM=D:\\plaxium\\NewAccnt.pxi\r\nSKIPBROWSER=1\r\n"); break;
    case 2: home.WriteConfig(fuzz::ConfigFileText(input)); break;
    default: break;  // none beside the launcher
  }
}

void SetLauncherKey(FuzzedDataProvider& input, testpc::OnlinePc& home) {
  for (const char* name : {"ZORT", "NARF", "POIT", "TROZ", "InstallSuccessful"}) {
    switch (input.ConsumeIntegral<uint8_t>() % 5) {
      case 0: break;
      case 1: home.pc.registry().DeleteValue(HKEY_LOCAL_MACHINE, testpc::kLauncherKey, name); break;
      case 2: home.SetLauncherValue(name, input.ConsumeRandomLengthString(300)); break;
      case 3: home.SetLauncherValue(name, fuzz::LongText(input)); break;
      default: {
        const DWORD type = input.ConsumeIntegral<uint32_t>();
        const std::string bytes = input.ConsumeRandomLengthString(300);
        home.pc.registry().SetValue(HKEY_LOCAL_MACHINE, testpc::kLauncherKey, name, type,
                                    std::vector<uint8_t>(bytes.begin(), bytes.end()));
      }
    }
  }
  if (input.ConsumeIntegral<uint8_t>() % 8 == 0) home.pc.registry().DenyWrites(HKEY_LOCAL_MACHINE, testpc::kLauncherKey);
}

void SetSystem(FuzzedDataProvider& input, testpc::OnlinePc& home) {
  const uint8_t choice = input.ConsumeIntegral<uint8_t>();
  if (choice % 8 == 1) home.pc.system().SetVersion(input.ConsumeIntegral<uint32_t>());
  if (choice % 8 == 2) home.pc.system().SetProcessor(PROCESSOR_ARCHITECTURE_INTEL, PROCESSOR_INTEL_486);
  if (choice % 8 == 3) home.pc.system().SetProcessor(PROCESSOR_ARCHITECTURE_INTEL, PROCESSOR_INTEL_386);
  if (choice % 8 == 4) home.pc.system().SetProcessor(input.ConsumeIntegral<uint16_t>(), input.ConsumeIntegral<uint32_t>());
}

void SetWinsock(FuzzedDataProvider& input, win95::Winsock& winsock) {
  static const int kLookupErrors[] = {0, 0, win95::kWsaHostNotFound, 11002, 11004, win95::kWsaEnobufs};
  static const char* const kFunctions[] = {"WSAStartup", "WSACleanup", "WSAAsyncGetHostByName",
                                           "WSACancelAsyncRequest"};
  const uint8_t choice = input.ConsumeIntegral<uint8_t>();
  switch (choice % 8) {
    case 0:
    case 1: winsock.AnswerLookups(TimeFrom(input), kLookupErrors[input.ConsumeIntegral<uint8_t>() % 6]); break;
    case 2: winsock.NeverAnswer(); break;
    case 3: winsock.FailStartup(input.ConsumeBool() ? win95::kWsaSysNotReady : win95::kWsaVerNotSupported); break;
    case 4: winsock.FailLookupCall(); break;
    case 5: winsock.Remove(); break;
    case 6: winsock.ProvideWithout(kFunctions[input.ConsumeIntegral<uint8_t>() % 4]); break;
    default: winsock.GrantVersion(input.ConsumeIntegral<uint16_t>()); break;
  }
  if (choice & 0x80) winsock.AnswerCancelledLookups();
}

// The CD's programs: the evaluation program answers with the input's exit
// codes, the setup program and the browser installer behave as it says.
struct CdPrograms {
  DWORD evaluationExitCode = 29;
  DWORD installExitCode = 0;
  DWORD evaluationRunMs = 1500;
  testpc::SetupRun setup;
  bool browserInstaller = false;
};

CdPrograms ChoosePrograms(FuzzedDataProvider& input) {
  CdPrograms programs;
  const uint8_t choice = input.ConsumeIntegral<uint8_t>();
  if (choice & 1) programs.evaluationExitCode = input.ConsumeIntegral<uint32_t>();
  if (choice & 2) programs.installExitCode = input.ConsumeIntegral<uint32_t>();
  programs.evaluationRunMs = TimeFrom(input);
  programs.setup.runTimeMs = TimeFrom(input);
  programs.setup.windowAfterMs = TimeFrom(input);
  programs.setup.windowForMs = TimeFrom(input);
  programs.setup.opensWindow = (choice & 4) == 0;
  programs.setup.succeeds = (choice & 8) == 0;
  programs.browserInstaller = (choice & 16) != 0;
  return programs;
}

void InsertCd(testpc::OnlinePc& home, const CdPrograms& programs) {
  home.InsertCd();
  home.pc.programs().Install("D:\\plaxium\\pxnetsue.exe", [programs](const std::string& commandLine) {
    win95::ProgramRun run;
    run.runTimeMs = programs.evaluationRunMs;
    run.exitCode = commandLine.find(" -i ") != std::string::npos ? programs.installExitCode : programs.evaluationExitCode;
    return run;
  });
  home.InstallSetupProgram(programs.setup);
  if (programs.browserInstaller) home.InstallBrowserInstaller();
}

void SetPrograms(FuzzedDataProvider& input, testpc::OnlinePc& home) {
  const uint8_t choice = input.ConsumeIntegral<uint8_t>();
  if (choice & 1) home.pc.programs().FailNextStarts("D:\\plaxium\\pxnetsue.exe", 1 + (choice >> 6));
  if (choice & 2) home.pc.programs().FailNextStarts("D:\\plaxium\\Setup.exe", 1 + (choice >> 6));
  if (choice & 4) home.pc.programs().DenyExitCodes("D:\\plaxium\\pxnetsue.exe");
  if (choice & 8) home.InstallProduct();
  switch ((choice >> 4) % 4) {
    case 0: break;
    case 1: home.RemoveBrowser(); break;
    case 2: home.SetExplorerVersion("100"); break;
    default: home.SetExplorerVersion(input.ConsumeRandomLengthString(20)); break;
  }
}

void SetShell(FuzzedDataProvider& input, win95::Shell& shell) {
  static const DWORD kResults[] = {33, 42, 2, 31, 32, 0, 0x80000021};
  const uint8_t choice = input.ConsumeIntegral<uint8_t>() % 8;
  shell.SetResult(choice < 7 ? kResults[choice] : input.ConsumeIntegral<uint32_t>());
}

// The CD goes away at a time the input says, and may come back later.
void MoveCd(FuzzedDataProvider& input, testpc::OnlinePc& home, const CdPrograms& programs) {
  const uint8_t choice = input.ConsumeIntegral<uint8_t>();
  if (choice % 4 == 0) {
    home.EjectCd();
    return;
  }
  if (choice % 4 == 1) return;
  const DWORD out = TimeFrom(input);
  const DWORD back = TimeFrom(input);
  const bool returns = choice % 4 == 3;
  home.pc.clock().Schedule(out, [&home, programs, back, returns] {
    home.EjectCd();
    if (returns) home.pc.clock().Schedule(back, [&home, programs] { InsertCd(home, programs); });
  });
}

// The lookup's completion message as other programs post it: its handle
// guessed (any number, or the handle of the newest lookup Winsock's record
// shows when the message goes, or one of the three on each side of it), its
// result a success of some length or any number.
struct ForgedCompletion {
  bool nearOwnLookup = false;
  int offset = 0;  // from the newest lookup's handle
};

ForgedCompletion ForgeCompletion(FuzzedDataProvider& input, WPARAM& wParam, LPARAM& lParam) {
  ForgedCompletion forged;
  const uint8_t guess = input.ConsumeIntegral<uint8_t>();
  forged.nearOwnLookup = guess % 4 != 0;
  forged.offset = (guess >> 2) % 7 - 3;
  if (!forged.nearOwnLookup) wParam = input.ConsumeIntegral<uint32_t>();
  lParam = input.ConsumeBool() ? MAKELPARAM(input.ConsumeIntegral<uint16_t>(), 0) : input.ConsumeIntegral<int32_t>();
  return forged;
}

// The handle a forged completion carries when it goes.
WPARAM GuessedHandle(const win95::Winsock& winsock, const ForgedCompletion& forged, WPARAM wParam) {
  if (!forged.nearOwnLookup || winsock.Lookups().empty()) return wParam;
  return reinterpret_cast<WPARAM>(winsock.Lookups().back().handle) + static_cast<WPARAM>(forged.offset);
}

// Messages with harmless arguments (no pointers) that other programs, or
// Windows, post or send to the launcher's windows at times the input says.
void ScheduleStrayMessages(FuzzedDataProvider& input, testpc::OnlinePc& home) {
  static const char* const kWindows[] = {testpc::kMainDialogCaption, testpc::kProbeCaption,
                                         testpc::kWelcomeCaption};
  constexpr UINT kLookupDone = WM_USER + 1;
  static const UINT kMessages[] = {kLookupDone, WM_TIMER, WM_COMMAND, WM_NULL, WM_CLOSE, WM_QUERYENDSESSION,
                                   WM_USER + 2, WM_USER + 100};
  const size_t count = input.ConsumeIntegralInRange<size_t>(0, 6);
  for (size_t i = 0; i < count; ++i) {
    const DWORD at = TimeFrom(input);
    const char* caption = kWindows[input.ConsumeIntegral<uint8_t>() % 3];
    const UINT message = kMessages[input.ConsumeIntegral<uint8_t>() % 8];
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    ForgedCompletion forged;
    if (message == kLookupDone) {
      forged = ForgeCompletion(input, wParam, lParam);
    } else if (message == WM_TIMER || message == WM_COMMAND) {
      // A timer message carries the address of a timer procedure or none.
      wParam = input.ConsumeIntegral<uint32_t>() % 4;
    } else {
      wParam = input.ConsumeIntegral<uint32_t>();
      lParam = input.ConsumeIntegral<int32_t>();
    }
    home.pc.clock().Schedule(at, [&home, caption, message, wParam, lParam, forged] {
      const HWND window = FindWindowA(nullptr, caption);
      if (window == nullptr) return;
      if (message == WM_QUERYENDSESSION) {
        home.pc.desktop().SendFromOutside(window, message, 0, 0);
      } else {
        PostMessageA(window, message, GuessedHandle(home.pc.winsock(), forged, wParam), lParam);
      }
    });
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  testpc::OnlinePc home;
  PlaceLauncher(input, home);
  WriteConfiguration(input, home);
  SetLauncherKey(input, home);
  SetSystem(input, home);
  SetWinsock(input, home.pc.winsock());
  const CdPrograms programs = ChoosePrograms(input);
  InsertCd(home, programs);
  SetPrograms(input, home);
  SetShell(input, home.pc.shell());
  MoveCd(input, home, programs);
  ScheduleStrayMessages(input, home);
  fuzz::LetInputAnswer(home.pc.user(), input);

  // The first start, then up to two log-ons that each run the resume entry
  // the start before left.
  constexpr int kLogOns = 2;
  fuzz::RunWithoutFindings(home, [&] {
    home.RunLauncher();
    for (int logOn = 0; logOn < kLogOns && !home.RunOnceNames().empty(); ++logOn) home.pc.LogOn();
  });
  return 0;
}
