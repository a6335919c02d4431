// Fuzz target: the connection dialog under whatever Dial-Up Networking
// tells it. The input decides the phonebook (names, stored credentials),
// how each entry's dial goes (its notifications: state, error and when, up
// to a dial that never gets anywhere, or a refused one), whether hang-ups
// go at once, late, never or fail (for good or for a while), connections
// that appear while the dialog is open, notifications that arrive from no
// dial of the dialog's (forged ends of a dial among them), whether
// the message number can be registered, the entry editor's and the account
// set-up's answers, and what the person at the PC does, and when. A person
// who runs out of ideas gives up with Cancel, as often as it takes.
//
// Besides what every fuzz target finds, the dialog is held to its promises:
// it ends with IDOK only on a connection that is up, whatever notifications
// came, and with IDCANCEL only once RAS took a hang-up of every connection it
// dialled; no password reaches the debugger output or a message box.
#include <fuzzer/FuzzedDataProvider.h>
#include <stddef.h>
#include <stdint.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fuzz_findings.h"
#include "fuzzed_user.h"
#include "res/resource.h"
#include "support/dial_up_pc.h"
#include "win95/clock.h"
#include "win95/desktop.h"
#include "win95/remote_access.h"
#include "win95/screen.h"
#include "win95/system.h"

namespace {

using win95::DialStep;
using win95::PhonebookEntry;
using win95::RasCall;

constexpr char kAccountSetUp[] = "D:\\plaxium\\PSI\\Psisetup.exe";
const char* const kEntryNames[] = {"Work", "PSINet Interramp", testpc::kLanEntry, "psinet", "Home"};
// What the input's passwords start with, so that none can be a text the
// launcher shows of its own.
constexpr char kPasswordMark[] = "pass:";

// Virtual times: at once, within a hang-up's wait, around its end, and long after.
constexpr DWORD kTimesMs[8] = {0, 1, 50, 300, 1000, 2999, 3051, 20000};

// A text of the input that is no password: the mark taken out of it.
std::string Unmarked(std::string text) {
  for (size_t at = text.find(kPasswordMark); at != std::string::npos; at = text.find(kPasswordMark, at)) {
    text[at + sizeof(kPasswordMark) - 2] = ';';
  }
  return text;
}

DWORD TimeFrom(FuzzedDataProvider& input) { return kTimesMs[input.ConsumeIntegral<uint8_t>() % 8]; }

// The states a dial goes through, those it pauses in, its two ends, and any
// other number up to `most`.
UINT StateFrom(FuzzedDataProvider& input, UINT most) {
  const uint8_t choice = input.ConsumeIntegral<uint8_t>();
  if (choice < 0xF0) {
    static const RASCONNSTATE kStates[] = {
        RASCS_OpenPort,          RASCS_PortOpened,   RASCS_ConnectDevice,      RASCS_DeviceConnected,
        RASCS_Authenticate,      RASCS_AuthRetry,    RASCS_AuthChangePassword, RASCS_Authenticated,
        RASCS_WaitForModemReset, RASCS_LogonNetwork, RASCS_Interactive,        RASCS_PasswordExpired,
        RASCS_Connected,         RASCS_Disconnected, RASCS_Connected,          RASCS_Disconnected};
    return kStates[choice % 16];
  }
  return input.ConsumeIntegralInRange<UINT>(0, most);
}

// A state of RAS's own: any number a RASCONNSTATE holds (its values fit in
// 14 bits).
RASCONNSTATE RasStateFrom(FuzzedDataProvider& input) { return static_cast<RASCONNSTATE>(StateFrom(input, 0x3FFF)); }

// Mostly none; else a port in use, no carrier, a refused log-in, or any.
DWORD ErrorFrom(FuzzedDataProvider& input) {
  const uint8_t choice = input.ConsumeIntegral<uint8_t>();
  static const DWORD kErrors[] = {633, 679, 691};
  if (choice < 0xC0) return 0;
  if (choice < 0xF0) return kErrors[choice % 3];
  return input.ConsumeIntegral<uint32_t>();
}

std::string EntryName(FuzzedDataProvider& input) {
  const uint8_t choice = input.ConsumeIntegral<uint8_t>();
  if (choice < 0xF0) return kEntryNames[choice % 5];
  // A name of its own: no terminator inside, and not empty.
  std::string name = Unmarked(input.ConsumeRandomLengthString(RAS_MaxEntryName));
  std::replace(name.begin(), name.end(), '\0', '_');
  return name.empty() ? "Work" : name;
}

std::vector<PhonebookEntry> Phonebook(FuzzedDataProvider& input) {
  std::vector<PhonebookEntry> phonebook(input.ConsumeIntegralInRange<size_t>(0, 4));
  for (PhonebookEntry& entry : phonebook) {
    entry.name = EntryName(input);
    entry.userName = Unmarked(input.ConsumeRandomLengthString(40));
    entry.password = kPasswordMark + input.ConsumeRandomLengthString(40);
    entry.passwordStored = input.ConsumeBool();
  }
  return phonebook;
}

// The notifications of one dial, up to the first that ends it (an error,
// connected or disconnected), as a dial ends there.
std::vector<DialStep> DialScript(FuzzedDataProvider& input) {
  std::vector<DialStep> steps;
  const size_t count = input.ConsumeIntegralInRange<size_t>(0, 10);
  for (size_t i = 0; i < count; ++i) {
    DialStep step{TimeFrom(input), RasStateFrom(input), ErrorFrom(input)};
    steps.push_back(step);
    if (step.error != 0 || step.state == RASCS_Connected || step.state == RASCS_Disconnected) break;
  }
  return steps;
}

void SetDials(FuzzedDataProvider& input, win95::Ras& ras) {
  for (const PhonebookEntry& entry : ras.Phonebook()) {
    switch (input.ConsumeIntegral<uint8_t>() % 4) {
      case 0: break;  // a modem that gets through
      case 1: ras.ScriptDial(entry.name, DialScript(input)); break;
      case 2: ras.RefuseDial(entry.name, ErrorFrom(input) | 1, input.ConsumeBool()); break;
      default: ras.ScriptDial(entry.name, {}); break;  // never gets anywhere
    }
  }
}

// `hangUpsFail` says whether hang-ups fail at the moment: from some moment
// on, and maybe for a while only.
void SetHangUps(FuzzedDataProvider& input, testpc::DialUpPc& home, bool& hangUpsFail) {
  win95::Ras& ras = home.pc.ras();
  const uint8_t choice = input.ConsumeIntegral<uint8_t>();
  switch (choice % 4) {
    case 0: break;
    case 1: ras.EndHangUpsAfter(TimeFrom(input)); break;
    case 2: ras.NeverEndHangUps(); break;
    default: {
      const DWORD error = 600 + input.ConsumeIntegral<uint8_t>();
      const DWORD failFrom = TimeFrom(input);
      home.pc.clock().Schedule(failFrom, [&ras, &hangUpsFail, error] {
        ras.FailHangUps(error);
        hangUpsFail = true;
      });
      if (input.ConsumeBool()) {
        home.pc.clock().Schedule(failFrom + TimeFrom(input), [&ras, &hangUpsFail] {
          ras.FailHangUps(0);
          hangUpsFail = false;
        });
      }
    }
  }
  if (choice & 0x80) ras.RefuseEdits(ERROR_CANNOT_FIND_PHONEBOOK_ENTRY);
}

// Connections that other programs open while the dialog is up.
void ScheduleConnections(FuzzedDataProvider& input, testpc::DialUpPc& home) {
  const size_t count = input.ConsumeIntegralInRange<size_t>(0, 3);
  for (size_t i = 0; i < count; ++i) {
    const DWORD at = TimeFrom(input);
    const std::string entry = EntryName(input);
    const RASCONNSTATE state = RasStateFrom(input);
    home.pc.clock().Schedule(at, [&home, entry, state] { home.pc.ras().AddConnection(entry, state); });
  }
}

// Notifications that come from no dial of the dialog's (a dial it has let
// go, say, or a program that forges them), sent as RAS sends them or
// posted; among them forged ends of a dial, RASCS_Connected naming in
// lParam the dialog's own last connection when there is one.
void ScheduleStrayNotifications(FuzzedDataProvider& input, testpc::DialUpPc& home) {
  const size_t count = input.ConsumeIntegralInRange<size_t>(0, 6);
  for (size_t i = 0; i < count; ++i) {
    const DWORD at = TimeFrom(input);
    const bool forgedConnected = input.ConsumeIntegral<uint8_t>() < 0x40;
    const bool posted = input.ConsumeBool();
    const UINT state = forgedConnected ? RASCS_Connected : StateFrom(input, 0xFFFFFFFF);
    const DWORD error = forgedConnected ? 0 : ErrorFrom(input);
    home.pc.clock().Schedule(at, [&home, state, error, forgedConnected, posted] {
      const HWND dialog = FindWindowA(nullptr, testpc::kConnectCaption);
      if (dialog == nullptr) return;
      const std::vector<RasCall> dials = home.pc.ras().CallsOf(RasCall::Function::kDial);
      const LPARAM lParam =
          forgedConnected && !dials.empty() ? reinterpret_cast<LPARAM>(dials.back().connection) : error;
      const UINT registered = RegisterWindowMessageA("RasDialEvent");
      const UINT message = registered != 0 ? registered : WM_RASDIALEVENT;
      if (posted) {
        PostMessageA(dialog, message, state, lParam);
      } else {
        home.pc.desktop().SendFromOutside(dialog, message, state, lParam);
      }
    });
  }
}

// The CD's account set-up, when there is one, adds PSINet's entry.
void PlaceAccountSetUp(FuzzedDataProvider& input, testpc::DialUpPc& home) {
  if (!input.ConsumeBool()) return;
  const DWORD runTimeMs = TimeFrom(input);
  home.pc.programs().Install(kAccountSetUp, [&home, runTimeMs](const std::string&) {
    win95::ProgramRun run;
    run.runTimeMs = runTimeMs;
    run.onExit = [&home] { home.pc.ras().AddEntry(PhonebookEntry{"PSINet Interramp", "new", "pass:account", true}); };
    return run;
  });
}

// What the person does, as the input says, trying whatever the dialog
// shows; then, out of ideas, Cancel every ten seconds until the dialog ends.
void ScriptPerson(FuzzedDataProvider& input, win95::DialogScript& script,
                  const std::vector<PhonebookEntry>& phonebook) {
  static const DWORD kDelaysMs[8] = {0, 10, 300, 1000, 2000, 3000, 6000, 20000};
  script.TryGreyedControls();
  const size_t count = input.ConsumeIntegralInRange<size_t>(0, 12);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t byte = input.ConsumeIntegral<uint8_t>();
    script.Wait(kDelaysMs[byte >> 5]);
    switch ((byte & 0x1F) % 12) {
      case 0: script.Click(IDOK); break;
      case 1: script.Click(IDCANCEL); break;
      case 2: script.PressEscape(); break;
      case 3: script.CloseBox(); break;
      case 4: script.PressEnter(); break;
      case 5: script.PressTab(); break;
      case 6:
        if (phonebook.empty()) break;
        script.Select(IDC_SERVICE, phonebook[input.ConsumeIntegral<uint8_t>() % phonebook.size()].name);
        break;
      case 7: script.Type(IDC_PASSWORD, kPasswordMark + input.ConsumeRandomLengthString(300)); break;
      case 8: script.Type(IDC_USER_NAME, Unmarked(input.ConsumeRandomLengthString(300))); break;
      case 9: script.Click(IDC_SETTINGS); break;
      case 10: script.Click(IDC_PSINET_INFO); break;
      default: script.Look(); break;
    }
  }
  script.Wait(60000);
  for (int i = 0; i < 4; ++i) script.Click(IDCANCEL).Wait(10000);
}

void Require(bool holds, const std::string& what) {
  if (!holds) fuzz::ReportFinding(what);
}

// IDOK only on a connection that is up, whatever notifications came; IDCANCEL
// only once RAS took a hang-up of every connection the dialog dialled (or,
// where RAS refuses hang-ups by then, one was tried).
void CheckResult(testpc::DialUpPc& home, INT_PTR result, bool hangUpsFail) {
  Require(result == IDOK || result == IDCANCEL, "the dialog ended with " + std::to_string(result));
  const win95::Ras& ras = home.pc.ras();
  if (result == IDOK) {
    const std::vector<win95::RasConnection> live = ras.Connections();
    Require(std::any_of(live.begin(), live.end(),
                        [](const win95::RasConnection& c) { return c.state == RASCS_Connected && !c.hungUp; }),
            "the dialog ended with IDOK, and no connection is up");
  }
  if (result == IDCANCEL) {
    const std::vector<RasCall> hangUps = ras.CallsOf(RasCall::Function::kHangUp);
    for (const RasCall& dial : ras.CallsOf(RasCall::Function::kDial)) {
      if (dial.connection == nullptr) continue;
      const auto hungUp = [&dial, hangUpsFail](const RasCall& hangUp) {
        return hangUp.connection == dial.connection && (hangUp.result == 0 || hangUpsFail);
      };
      Require(std::any_of(hangUps.begin(), hangUps.end(), hungUp),
              "the dialog ended with IDCANCEL, and a connection it dialled was never hung up");
    }
  }
}

void CheckNoPasswordShown(testpc::DialUpPc& home) {
  std::vector<std::string> shown = home.pc.system().DebugOutput();
  for (const win95::MessageBoxRecord& box : home.pc.screen().messageBoxes()) {
    shown.push_back(box.caption);
    shown.push_back(box.text);
  }
  for (const std::string& text : shown) {
    Require(text.find(kPasswordMark) == std::string::npos, "a password was shown: " + text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const std::vector<PhonebookEntry> phonebook = Phonebook(input);
  testpc::DialUpPc home(phonebook);
  SetDials(input, home.pc.ras());
  bool hangUpsFail = false;
  SetHangUps(input, home, hangUpsFail);
  if (input.ConsumeIntegral<uint8_t>() % 16 == 0) home.pc.desktop().RefuseMessageRegistration();
  ScheduleConnections(input, home);
  ScheduleStrayNotifications(input, home);
  PlaceAccountSetUp(input, home);
  ScriptPerson(input, home.pc.user().OnDialog(testpc::kConnectCaption), phonebook);
  fuzz::LetInputAnswer(home.pc.user(), input);

  INT_PTR result = 0;
  fuzz::RunWithoutFindings(home, [&] { result = home.RunDialog(); });
  CheckResult(home, result, hangUpsFail);
  CheckNoPasswordShown(home);
  return 0;
}
