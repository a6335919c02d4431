// Fuzz target: everything the launcher parses, fed through its own functions
// on the simulated PC. The input decides the type and bytes, up to 64 KB, of
// each registry value the launcher reads (the launcher key's five, the
// product key's version, the browsers' values), whether PLAXINOW.INI exists
// and what it holds (lines up to 64 KB),
// whether the CD is in, and then how the user answers. The launcher starts as
// the user starts it, then its readers are called one by one in a second
// process: each must keep to its results and buffers.
#include <fuzzer/FuzzedDataProvider.h>
#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "app/launch_config.h"
#include "common/install_stage.h"
#include "fuzz_findings.h"
#include "fuzzed_text.h"
#include "fuzzed_user.h"
#include "launch/browser_detection.h"
#include "launch/service_launch.h"
#include "steps/product_setup.h"
#include "support/launcher_pc.h"

namespace {

struct ReadValue {
  HKEY root;
  const char* key;
  const char* name;
};

const ReadValue kReadValues[] = {
    {HKEY_LOCAL_MACHINE, testpc::kLauncherKey, "ZORT"},
    {HKEY_LOCAL_MACHINE, testpc::kLauncherKey, "NARF"},
    {HKEY_LOCAL_MACHINE, testpc::kLauncherKey, "POIT"},
    {HKEY_LOCAL_MACHINE, testpc::kLauncherKey, "TROZ"},
    {HKEY_LOCAL_MACHINE, testpc::kLauncherKey, "InstallSuccessful"},
    {HKEY_LOCAL_MACHINE, "Software\\Orvex\\Plaxium\\Main", "Current Version"},
    {HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Internet Explorer", "IVer"},
    {HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\NETSCAPE.EXE", ""},
    {HKEY_CLASSES_ROOT, ".html", ""},
};

// Texts mostly, as other programs write them, and any other type besides.
const DWORD kValueTypes[] = {REG_SZ, REG_SZ, REG_SZ, REG_EXPAND_SZ, REG_MULTI_SZ, REG_BINARY, REG_DWORD, REG_NONE};
// The kind of value that is long: of a type from the table, up to the 64 KB
// of a long text.
constexpr uint8_t kLongValue = 0xFE;

void SetFuzzedValues(FuzzedDataProvider& input, win95::Registry& registry) {
  for (const ReadValue& value : kReadValues) {
    const uint8_t kind = input.ConsumeIntegral<uint8_t>();
    if (kind == 0) continue;
    if (kind == kLongValue) {
      // Far longer than any buffer of the launcher's.
      const DWORD type = kValueTypes[input.ConsumeIntegral<uint8_t>() % 8];
      const std::string bytes = fuzz::LongText(input);
      registry.SetValue(value.root, value.key, value.name, type, std::vector<uint8_t>(bytes.begin(), bytes.end()));
      continue;
    }
    const DWORD type = kind == 0xFF ? input.ConsumeIntegral<uint32_t>() : kValueTypes[kind % 8];
    const std::string bytes = input.ConsumeRandomLengthString(300);
    registry.SetValue(value.root, value.key, value.name, type, std::vector<uint8_t>(bytes.begin(), bytes.end()));
  }
}

void Require(bool holds, const std::string& what) {
  if (!holds) fuzz::ReportFinding(what);
}

// The readers one by one, each held to the results it may give.
void CallReaders() {
  const int stage = static_cast<int>(ReadInstallStage());
  Require(stage >= 0 && stage <= 3, "install stage " + std::to_string(stage));
  const int browser = static_cast<int>(DetectBrowser());
  Require(browser == BROWSER_NONE || browser == BROWSER_OLD_IE || browser == BROWSER_USABLE,
          "browser kind " + std::to_string(browser));
  const int installed = IsProductInstalled();
  Require(installed == 0 || installed == 1, "product installed " + std::to_string(installed));
  const int pending = ReadPendingLaunch();
  Require(pending == 0 || pending == 1, "pending launch " + std::to_string(pending));
  OpenLaunchTarget(nullptr);
  const int setUp = RunProductSetup(nullptr);
  Require(setUp == 0 || setUp == 1, "product setup " + std::to_string(setUp));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  testpc::LauncherPc home;
  if (input.ConsumeBool()) home.InsertCd();
  SetFuzzedValues(input, home.pc.registry());
  if (input.ConsumeBool()) home.WriteConfig(fuzz::ConfigFileText(input));
  fuzz::LetInputAnswer(home.pc.user(), input);

  fuzz::RunWithoutFindings(home, [&] { home.RunLauncher(); });
  fuzz::RunWithoutFindings(home, [&] { testpc::RunInLauncherProcess(home.pc, home.launcherPath, CallReaders); });
  return 0;
}
