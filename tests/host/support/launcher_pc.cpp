#include "support/launcher_pc.h"

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "framework/afx_functions.h"
#include "win95/resource_file.h"

namespace testpc {
namespace {

std::vector<uint8_t> ReadResources() {
  std::ifstream file(PLAXINOW_RES_FILE, std::ios::binary);
  if (!file) throw std::runtime_error(std::string("cannot read the launcher's resources: ") + PLAXINOW_RES_FILE);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string DirectoryOf(const std::string& windowsPath) {
  return windowsPath.substr(0, windowsPath.rfind('\\') + 1);
}

// The body that the next test process runs: set only while it runs.
const std::function<void()>* g_processBody = nullptr;

int WINAPI RunProcessBody(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand) {
  if (!AfxWinInit(instance, previous, commandLine, showCommand)) return -1;
  (*g_processBody)();
  AfxWinTerm();
  return 0;
}

}  // namespace

const win95::Image& LauncherImage() {
  static const win95::Image image{&WinMain, ReadResources()};
  return image;
}

win95::DialogTemplate LauncherTemplate(int templateId) {
  const win95::Image& image = LauncherImage();
  const win95::ResourceFile file(image.resources);
  win95::ResourceEntry entry;
  win95::DialogTemplate dialog;
  if (file.Find(win95::ResourceKey(RT_DIALOG), win95::ResourceKey(MAKEINTRESOURCEA(templateId)), &entry) !=
          ERROR_SUCCESS ||
      !win95::ParseDialogTemplate(entry.data, entry.size, &dialog)) {
    throw std::runtime_error("the launcher's resources hold no readable dialog template " +
                             std::to_string(templateId));
  }
  return dialog;
}

win95::Image LauncherImageWithout(LPCSTR type, LPCSTR name) {
  win95::Image image = LauncherImage();
  const win95::ResourceFile file(image.resources);
  win95::ResourceEntry entry;
  if (file.Find(win95::ResourceKey(type), win95::ResourceKey(name), &entry) != ERROR_SUCCESS) {
    throw std::invalid_argument("the launcher's resources hold no such resource");
  }
  // An entry runs from its header to the end of its data, padded to a DWORD.
  const size_t begin = static_cast<size_t>(entry.header - image.resources.data());
  const size_t length = (static_cast<size_t>(entry.data - entry.header) + entry.size + 3) & ~size_t{3};
  image.resources.erase(image.resources.begin() + static_cast<std::ptrdiff_t>(begin),
                        image.resources.begin() + static_cast<std::ptrdiff_t>(std::min(begin + length, image.resources.size())));
  return image;
}

LauncherPc::LauncherPc() {
  pc.drives().AddDrive('C', DRIVE_FIXED);
  pc.drives().AddDrive('D', DRIVE_CDROM);
  pc.drives().WriteFile("C:\\WINDOWS\\WIN.INI", "[windows]\r\n");
  PlaceLauncher(kDefaultLauncherPath);
}

void LauncherPc::PlaceEvaluationProgram(const std::string& directory) {
  pc.programs().Install(directory + "plaxium\\pxnetsue.exe", [this](const std::string& commandLine) {
    evaluationCommands.push_back(commandLine);
    win95::ProgramRun run;
    run.runTimeMs = 1500;
    const size_t install = commandLine.find(" -i ");
    if (install != std::string::npos) {
      components |= atoi(commandLine.c_str() + install + 4);
      run.exitCode = 0;
    } else if (commandLine.size() >= 3 && commandLine.compare(commandLine.size() - 3, 3, " -e") == 0) {
      run.exitCode = static_cast<DWORD>(components);
    } else {
      run.exitCode = 87;
    }
    return run;
  });
}

void LauncherPc::InsertCd(char drive) {
  const std::string root = std::string(1, drive) + ":\\";
  PlaceEvaluationProgram(root);
  pc.drives().WriteFile(root + "plaxium\\NewAccnt.pxi", "[Account]\r\nNew=1\r\n");
  pc.drives().WriteFile(root + "plaxium\\PSI\\instramp.ini", "[Interramp]\r\n");
  pc.drives().WriteFile(root + "plaxium\\PSI\\rnaph.dll", "MZ");
}

void LauncherPc::EjectCd(char drive) {
  pc.drives().EmptyDrive(drive);
}

void LauncherPc::PlaceLauncher(const std::string& windowsPath) {
  launcherPath = windowsPath;
  pc.programs().InstallImage(windowsPath, LauncherImage());
}

void LauncherPc::AddModem(const std::string& subkey, const std::string& model, bool withReset) {
  const std::string key = std::string(kModemClassKey) + "\\" + subkey;
  pc.registry().SetString(HKEY_LOCAL_MACHINE, key, "Model", model);
  if (withReset) pc.registry().SetString(HKEY_LOCAL_MACHINE, key, "Reset", "ATZ\r");
}

std::function<void()> LauncherPc::InstallsModem(const std::string& model) {
  return [this, model] {
    for (int number = 0;; ++number) {
      char subkey[16];
      snprintf(subkey, sizeof(subkey), "%04d", number);
      if (pc.registry().KeyExists(HKEY_LOCAL_MACHINE, std::string(kModemClassKey) + "\\" + subkey)) continue;
      AddModem(subkey, model);
      return;
    }
  };
}

void LauncherPc::InstallControlPanel(win95::ModemWizardPlay play, const std::string& windowsPath) {
  pc.controlPanel().Install(windowsPath, std::move(play));
}

std::vector<std::string> LauncherPc::RunOnceNames() {
  return pc.registry().ValueNames(HKEY_CURRENT_USER, win95::kRunOnceKey);
}

void LauncherPc::WriteConfig(const std::string& text) {
  pc.drives().WriteFile(DirectoryOf(launcherPath) + "PLAXINOW.INI", text);
}

win95::RunResult LauncherPc::RunLauncher() {
  return pc.Run(LauncherImage(), launcherPath);
}

win95::RunResult LauncherPc::RunStartUp() {
  pc.user().Answer(kGreetingCaption, IDCANCEL);
  return RunLauncher();
}

void LauncherPc::GiveUpNetworkSetUp() {
  pc.user().OnDialog(kSignUpCaption).Click(IDCANCEL);
}

std::optional<std::string> LauncherPc::LauncherValue(const std::string& name) {
  const auto value = pc.registry().GetValue(HKEY_LOCAL_MACHINE, kLauncherKey, name);
  if (!value) return std::nullopt;
  return std::string(value->data.begin(), value->data.end());
}

void LauncherPc::SetLauncherValue(const std::string& name, const std::string& bytes) {
  pc.registry().SetValue(HKEY_LOCAL_MACHINE, kLauncherKey, name, REG_SZ,
                         std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

std::optional<std::string> LauncherPc::AutoRunPolicy() {
  const auto value =
      pc.registry().GetValue(HKEY_CURRENT_USER, kExplorerPolicyKey, "NoDriveTypeAutoRun");
  if (!value) return std::nullopt;
  return std::string(value->data.begin(), value->data.end());
}

std::vector<win95::MessageBoxRecord> LauncherPc::MessageBoxes(const std::string& caption) {
  std::vector<win95::MessageBoxRecord> shown;
  for (const auto& box : pc.screen().messageBoxes()) {
    if (box.caption == caption) shown.push_back(box);
  }
  return shown;
}

std::vector<win95::DialogRecord> LauncherPc::Dialogs(int templateId) {
  std::vector<win95::DialogRecord> shown;
  for (const auto& dialog : pc.screen().dialogs()) {
    if (dialog.templateId == templateId) shown.push_back(dialog);
  }
  return shown;
}

void RunInLauncherProcess(win95::Pc& pc, const std::string& exePath, const std::function<void()>& body) {
  static const win95::Image image{&RunProcessBody, LauncherImage().resources};
  g_processBody = &body;
  struct Reset {
    ~Reset() { g_processBody = nullptr; }
  } reset;
  pc.Run(image, exePath);
}

std::string Bytes(const std::string& bytes) {
  std::string text;
  for (unsigned char c : bytes) {
    char hex[4];
    snprintf(hex, sizeof(hex), "%02X ", c);
    text += hex;
  }
  return text;
}

}  // namespace testpc
