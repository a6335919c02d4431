#include "support/offline_pc.h"

#include <optional>

#include "win95/session.h"

namespace testpc {
namespace {

constexpr int kDontShowBox = 1000;

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

OfflinePc::OfflinePc() {
  components = 0;
  pc.winsock().AnswerLookupsWhileDialledUp(800);
  pc.programs().Install("D:\\plaxium\\PSI\\Psisetup.exe", [this](const std::string&) {
    ++accountSetUpRuns;
    win95::ProgramRun run;
    run.runTimeMs = 30000;
    run.onExit = [this] { AddProviderEntry(); };
    return run;
  });
  win95::ModemWizardPlay wizard;
  wizard.finished = InstallsModem(kModemModel);
  InstallControlPanel(wizard);
}

void OfflinePc::AddProviderEntry() {
  win95::PhonebookEntry entry;
  entry.name = kProviderEntry;
  entry.userName = "player1";
  entry.password = "s3cret";
  entry.passwordStored = true;
  pc.ras().AddEntry(entry);
}

std::string OfflinePc::ResumeEntry() {
  const auto value = pc.registry().GetValue(HKEY_CURRENT_USER, win95::kRunOnceKey, kResumeValue);
  if (!value) return "";
  std::string text(value->data.begin(), value->data.end());
  if (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

std::vector<std::string> OfflinePc::Seen() {
  const auto& boxes = pc.screen().messageBoxes();
  size_t nextBox = 0;
  std::vector<std::string> seen;
  for (const win95::VisibilityRecord& shown : pc.screen().visibility()) {
    if (!shown.visible) continue;
    if (nextBox < boxes.size() && boxes[nextBox].caption == shown.caption && boxes[nextBox].shownAt == shown.at) {
      seen.push_back(shown.caption + ": " + FirstLine(boxes[nextBox].text));
      ++nextBox;
    } else {
      seen.push_back(shown.caption);
    }
  }
  return seen;
}

FreshOfflinePc::FreshOfflinePc() { pc.registry().DeleteValue(HKEY_LOCAL_MACHINE, kLauncherKey, "ZORT"); }

win95::RunResult FreshOfflinePc::FirstStart() {
  pc.user().OnDialog(kWelcomeCaption).Tick(kDontShowBox).Click(IDOK);
  pc.user().Answer(kGreetingCaption, IDOK);
  pc.user().OnDialog(kSignUpCaption).Click(IDOK);
  pc.user().Answer(kDriversCaption, IDOK);
  pc.user().Answer(kCdPromptCaption, IDOK);
  pc.user().Answer(kLauncherCaption, IDOK);
  return RunLauncher();
}

void FreshOfflinePc::AfterTheRestart() {
  pc.user().Answer(kResumedGreeting, IDOK);
  pc.user().Answer(kModemCaption, IDOK);
  pc.user().OnDialog(kConnectCaption).Look().Click(IDOK);
}

}  // namespace testpc
