// The connection dialog on a PC with Dial-Up Networking, as the person at the
// PC uses it: the service list and the entry it starts on, the stored
// credentials, Settings and PSINet Info, dialling with its status line,
// Cancel, Escape and the close box, a failed connection, a PC without RAS,
// and that no password reaches the debugger output or a message box.
#include <gtest/gtest.h>

#include <windows.h>
#include <ras.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "dialup/connect_dlg.h"
#include "res/resource.h"
#include "support/dial_up_pc.h"
#include "support/uptime.h"
#include "win95/clock.h"
#include "win95/desktop.h"
#include "win95/remote_access.h"
#include "win95/screen.h"
#include "win95/system.h"

namespace {

using win95::DialStep;
using win95::PhonebookEntry;
using win95::RasCall;

using testpc::kCancelledText;
using testpc::kCannotEditText;
using testpc::kConnectCaption;
using testpc::kConnectMessageCaption;
using testpc::kConnectionProblemText;
using testpc::kEstablishingText;
using testpc::kFailedText;
using testpc::kLanEntry;

constexpr char kAllEnabled[] = "service user password settings connect cancel psinet";
// RAS's error codes for a port in use, a line without carrier and a refused log-in.
constexpr DWORD kPortNotAvailable = 633;
constexpr DWORD kNoCarrier = 679;
constexpr DWORD kAuthenticationFailure = 691;
constexpr DWORD kCannotHangUp = 668;

PhonebookEntry Entry(const std::string& name, const std::string& user = "", const std::string& password = "",
                     bool stored = false) {
  return PhonebookEntry{name, user, password, stored};
}

// A dial of the Work entry that gets as far as dialling its number and then
// waits for the other end for ever.
std::vector<DialStep> DialThatHangsOn() {
  return {{200, RASCS_OpenPort, 0}, {200, RASCS_PortOpened, 0}, {200, RASCS_ConnectDevice, 0}};
}

// The Plaxium CD in drive D: with PSINet's account set-up on it.
constexpr char kAccountSetUp[] = "D:\\plaxium\\PSI\\Psisetup.exe";

// The dial-up PC with what the tests look at and do.
struct DialUpPc : testpc::DialUpPc {
  using testpc::DialUpPc::DialUpPc;

  win95::DialogScript& Person() { return pc.user().OnDialog(kConnectCaption); }

  std::vector<std::string> StatusTexts() { return pc.screen().TextsOf(kConnectCaption, IDC_CONNECT_STATUS); }
  std::string LastStatus() {
    const std::vector<std::string> texts = StatusTexts();
    return texts.empty() ? "" : texts.back();
  }
  const std::vector<win95::DialogView>& Looks() { return pc.screen().views(); }
  std::vector<RasCall> Calls(RasCall::Function function) { return pc.ras().CallsOf(function); }
  // Sends RAS's notification to the dialog, as RAS does from its own thread.
  void Notify(RASCONNSTATE state, DWORD error) {
    const HWND dialog = FindWindowA(nullptr, kConnectCaption);
    ASSERT_NE(nullptr, dialog);
    pc.desktop().SendFromOutside(dialog, RegisterWindowMessageA("RasDialEvent"), state, error);
  }
  // RAS's notification as another program sends or posts it, naming in
  // lParam the dialog's last connection, as one that knows it might.
  void Forge(RASCONNSTATE state, bool posted) {
    const HWND dialog = FindWindowA(nullptr, kConnectCaption);
    ASSERT_NE(nullptr, dialog);
    const std::vector<RasCall> dials = Calls(RasCall::Function::kDial);
    const LPARAM named = dials.empty() ? 0 : reinterpret_cast<LPARAM>(dials.back().connection);
    const UINT message = RegisterWindowMessageA("RasDialEvent");
    if (posted) {
      PostMessageA(dialog, message, state, named);
    } else {
      pc.desktop().SendFromOutside(dialog, message, state, named);
    }
  }
  // The dialog as it was shown (its window, when it ended, its result).
  win95::DialogRecord Shown() {
    const std::vector<win95::DialogRecord> shown = Dialogs(IDD_CONNECT);
    return shown.empty() ? win95::DialogRecord{} : shown[0];
  }
  HWND DialogWindow() { return Shown().window; }

  // Does `act` to the dialog's window once, as soon as its Cancel button is
  // disabled, that is while a hang-up waits; greyedActs counts it.
  void OnceCancelIsGreyed(std::function<void(HWND)> act) {
    watch_ = [this, act] {
      const HWND dialog = FindWindowA(nullptr, kConnectCaption);
      if (dialog != nullptr && greyedActs == 0 && !IsWindowEnabled(GetDlgItem(dialog, IDCANCEL))) {
        act(dialog);
        ++greyedActs;
      }
      if (dialog != nullptr || greyedActs == 0) pc.clock().Schedule(50, watch_);
    };
    pc.clock().Schedule(50, watch_);
  }
  int greyedActs = 0;

 private:
  std::function<void()> watch_;
};

// The controls of a look that were enabled, by their short names.
std::string Enabled(const win95::DialogView& view) {
  const struct {
    int id;
    const char* name;
  } controls[] = {{IDC_SERVICE, "service"}, {IDC_USER_NAME, "user"}, {IDC_PASSWORD, "password"},
                  {IDC_SETTINGS, "settings"}, {IDOK, "connect"},     {IDCANCEL, "cancel"},
                  {IDC_PSINET_INFO, "psinet"}};
  std::string names;
  for (const auto& control : controls) {
    const win95::ControlView* seen = view.Control(control.id);
    if (seen == nullptr || !seen->enabled) continue;
    names += (names.empty() ? "" : " ") + std::string(control.name);
  }
  return names;
}

std::string TextOf(const win95::DialogView& view, int id) {
  const win95::ControlView* seen = view.Control(id);
  return seen == nullptr ? "<no control>" : seen->text;
}

// When static control 1012 first showed `text`; 0 when it never did.
DWORD FirstShown(const win95::Screen& screen, const std::string& text) {
  for (const win95::StaticTextRecord& record : screen.staticTexts()) {
    if (record.dialogCaption == kConnectCaption && record.controlId == IDC_CONNECT_STATUS && record.text == text) {
      return record.at;
    }
  }
  return 0;
}

std::vector<DWORD> g_ticks;
void CALLBACK NoteTick(HWND, UINT, UINT_PTR, DWORD now) { g_ticks.push_back(now); }

// On a PC up 49.7 days too, whose tick count wraps during the pause.
TEST(ConnectDialog, ADialShowsEachStepInTurnAndEndsWithOkAfterAPauseThatDispatchesNothing) {
  for (const DWORD startTicks : {DWORD{0}, testpc::WrapsAfter(3000)}) {
    SCOPED_TRACE(startTicks);
    DialUpPc home({Entry("Work", "pat")});
    home.pc.clock().StartAt(startTicks);
    home.pc.ras().ScriptDial("Work", {{300, RASCS_OpenPort, 0},
                                      {300, RASCS_PortOpened, 0},
                                      {300, RASCS_ConnectDevice, 0},
                                      {300, RASCS_DeviceConnected, 0},
                                      {300, RASCS_Authenticate, 0},
                                      {300, RASCS_Authenticated, 0},
                                      {300, RASCS_Connected, 0}});
    home.Person().Click(IDOK);
    g_ticks.clear();

    const INT_PTR result = home.RunDialog([](CConnectDlg&) { SetTimer(nullptr, 0, 100, NoteTick); });

    EXPECT_EQ(IDOK, result);
    EXPECT_EQ((std::vector<std::string>{"", kEstablishingText, testpc::kOpeningPortText, testpc::kPortOpenedText,
                                        testpc::ConnectingText("Work"), testpc::LoginText("Work"),
                                        testpc::kAuthenticatedText, testpc::ConnectedText("Work")}),
              home.StatusTexts());
    const DWORD connectedAt = FirstShown(home.pc.screen(), testpc::ConnectedText("Work"));
    ASSERT_NE(0u, connectedAt);
    EXPECT_GE(home.Shown().endedAt - connectedAt, 2000u) << "the text stands for 2 s before the dialog ends";
    for (DWORD tick : g_ticks) {
      const DWORD sinceConnected = tick - connectedAt;
      EXPECT_FALSE(sinceConnected > 0 && sinceConnected < 2000) << "a timer was dispatched at " << tick;
    }
    ASSERT_FALSE(g_ticks.empty());
    const std::vector<win95::RasConnection> live = home.pc.ras().Connections();
    ASSERT_EQ(1u, live.size()) << "the connection stays up";
    EXPECT_EQ(RASCS_Connected, live[0].state);
    EXPECT_FALSE(live[0].hungUp);
    EXPECT_TRUE(home.Calls(RasCall::Function::kHangUp).empty());
    EXPECT_TRUE(home.pc.screen().messageBoxes().empty());
    EXPECT_EQ("", home.pc.user().Unfinished());
  }
}

TEST(ConnectDialog, ARefusedDialLeavesTheDialogIdleWithoutAMessage) {
  for (const bool writesHandle : {false, true}) {
    SCOPED_TRACE(writesHandle ? "RAS hands out a failed connection" : "RAS hands out no connection");
    DialUpPc home({Entry("Work", "pat")});
    home.pc.ras().RefuseDial("Work", kPortNotAvailable, writesHandle);
    home.Person().Click(IDOK).Look().Click(IDCANCEL);

    EXPECT_EQ(IDCANCEL, home.RunDialog());

    ASSERT_EQ(1u, home.Looks().size());
    EXPECT_EQ(kAllEnabled, Enabled(home.Looks()[0]));
    EXPECT_EQ(kEstablishingText, TextOf(home.Looks()[0], IDC_CONNECT_STATUS));
    EXPECT_TRUE(home.pc.screen().messageBoxes().empty());
    const std::vector<RasCall> dials = home.Calls(RasCall::Function::kDial);
    ASSERT_EQ(1u, dials.size());
    const std::vector<RasCall> hangUps = home.Calls(RasCall::Function::kHangUp);
    ASSERT_EQ(writesHandle ? 1u : 0u, hangUps.size()) << "only a connection handed out is hung up";
    if (writesHandle) {
      EXPECT_EQ(dials[0].connection, hangUps[0].connection);
    }
    for (const win95::RasConnection& connection : home.pc.ras().Connections()) EXPECT_TRUE(connection.hungUp);
  }
}

TEST(ConnectDialog, CancelWhileDiallingStopsTheDialAndASecondCancelEndsTheDialog) {
  DialUpPc home({Entry("Work", "pat")});
  home.pc.ras().ScriptDial("Work", DialThatHangsOn());
  home.Person().Click(IDOK).Wait(1000).Look().Click(IDCANCEL).Look().Click(IDCANCEL);

  EXPECT_EQ(IDCANCEL, home.RunDialog());

  ASSERT_EQ(2u, home.Looks().size());
  // The service list too: a pick would show another entry's name and
  // enable Settings and the credential boxes while Work is dialled.
  EXPECT_EQ("cancel", Enabled(home.Looks()[0])) << "while dialling";
  EXPECT_EQ(testpc::ConnectingText("Work"), TextOf(home.Looks()[0], IDC_CONNECT_STATUS));
  EXPECT_EQ(kAllEnabled, Enabled(home.Looks()[1])) << "after the first Cancel";
  EXPECT_EQ(kCancelledText, TextOf(home.Looks()[1], IDC_CONNECT_STATUS));
  const std::vector<RasCall> dials = home.Calls(RasCall::Function::kDial);
  const std::vector<RasCall> hangUps = home.Calls(RasCall::Function::kHangUp);
  ASSERT_EQ(1u, dials.size());
  ASSERT_EQ(1u, hangUps.size()) << "the second Cancel has nothing to hang up";
  EXPECT_EQ(dials[0].connection, hangUps[0].connection);
  EXPECT_TRUE(home.pc.ras().Connections().empty()) << "the hang-up was waited for";
  EXPECT_EQ(kCancelledText, home.LastStatus());
  EXPECT_TRUE(home.pc.screen().messageBoxes().empty());
}

TEST(ConnectDialog, CancelEscapeAndTheCloseBoxBeforeAnyConnectEndTheDialog) {
  const struct {
    const char* name;
    std::function<void(win95::DialogScript&)> act;
  } cases[] = {
      {"Cancel", [](win95::DialogScript& s) { s.Click(IDCANCEL); }},
      {"Escape", [](win95::DialogScript& s) { s.PressEscape(); }},
      {"the close box", [](win95::DialogScript& s) { s.CloseBox(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DialUpPc home({Entry("Work", "pat")});
    c.act(home.Person());

    EXPECT_EQ(IDCANCEL, home.RunDialog());

    EXPECT_EQ((std::vector<std::string>{"", kCancelledText}), home.StatusTexts());
    EXPECT_TRUE(home.Calls(RasCall::Function::kDial).empty());
    EXPECT_TRUE(home.Calls(RasCall::Function::kHangUp).empty());
    EXPECT_EQ("", home.pc.user().Unfinished());
  }
}

// A failure is told whether it comes while the dialog dials or later, from a
// connection whose hang-up RAS refused when the person cancelled.
TEST(ConnectDialog, AFailedConnectionIsToldAndEveryControlIsEnabledAfterwards) {
  const struct {
    const char* name;
    const char* entry;
    bool dialling;  // else the failure arrives late, while the dialog is idle
  } cases[] = {
      {"the local network's entry fails while dialling", kLanEntry, true},
      {"a failure arrives late while idle", "Work", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DialUpPc home({Entry(c.entry, "pat")});
    home.pc.ras().ScriptDial(c.entry, {{300, RASCS_OpenPort, 0}, {3000, RASCS_Disconnected, kNoCarrier}});
    home.pc.user().Answer(kConnectMessageCaption, IDOK);
    win95::DialogScript& person = home.Person().Click(IDOK);
    if (!c.dialling) {
      home.pc.ras().FailHangUps(kCannotHangUp);
      home.pc.clock().Schedule(5000, [&home] { home.pc.ras().FailHangUps(0); });
      person.Wait(500).Click(IDCANCEL);
    }
    person.Wait(5000).Look().Click(IDCANCEL);

    EXPECT_EQ(IDCANCEL, home.RunDialog());

    const std::vector<win95::MessageBoxRecord> boxes = home.MessageBoxes(kConnectMessageCaption);
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(kConnectionProblemText, boxes[0].text);
    EXPECT_EQ(static_cast<UINT>(MB_OK | MB_ICONSTOP), boxes[0].style);
    EXPECT_EQ(home.DialogWindow(), boxes[0].owner);
    EXPECT_GE(boxes[0].shownAt, FirstShown(home.pc.screen(), kFailedText)) << "the status line first";
    EXPECT_NE(0u, FirstShown(home.pc.screen(), kFailedText));
    ASSERT_EQ(1u, home.Looks().size());
    EXPECT_EQ(kAllEnabled, Enabled(home.Looks()[0])) << "the credential boxes and Settings included";
    EXPECT_EQ(kFailedText, TextOf(home.Looks()[0], IDC_CONNECT_STATUS));
    // The late one: refused at Cancel and at the failure, taken as the dialog ends.
    EXPECT_EQ(c.dialling ? 1u : 3u, home.Calls(RasCall::Function::kHangUp).size())
        << "the failed connection is hung up";
    EXPECT_TRUE(home.pc.ras().Connections().empty());
  }
}

TEST(ConnectDialog, AnEntryAlreadyConnectedIsAdoptedWithoutDialling) {
  DialUpPc home({Entry("Work", "pat")});
  const HRASCONN live = home.pc.ras().AddConnection("Work", RASCS_Connected);
  home.Person().Click(IDOK);

  EXPECT_EQ(IDOK, home.RunDialog());

  EXPECT_TRUE(home.Calls(RasCall::Function::kDial).empty());
  EXPECT_TRUE(home.Calls(RasCall::Function::kHangUp).empty());
  const DWORD connectedAt = FirstShown(home.pc.screen(), testpc::ConnectedText("Work"));
  ASSERT_NE(0u, connectedAt);
  EXPECT_GE(home.Shown().endedAt, connectedAt + 2000);
  ASSERT_EQ(1u, home.pc.ras().Connections().size());
  EXPECT_EQ(live, home.pc.ras().Connections()[0].handle);
  EXPECT_FALSE(home.pc.ras().Connections()[0].hungUp);
}

TEST(ConnectDialog, TheDialogStartsOnThePreferredEntry) {
  const struct {
    const char* name;
    std::vector<PhonebookEntry> phonebook;
    const char* selected;
    const char* enabled;
    std::vector<std::string> asked;  // the entries whose stored credentials RAS was asked for
  } cases[] = {
      {"PSINet's entry second", {Entry("My Provider"), Entry("PSINet Interramp")}, "PSINet Interramp",
       "service user password settings connect cancel", {"PSINet Interramp"}},
      {"the first of two PSINet entries, in any case",
       {Entry("My Provider"), Entry("psinet dial-up"), Entry("PSINet Interramp")}, "psinet dial-up",
       "service user password settings connect cancel", {"psinet dial-up"}},
      {"no PSINet entry", {Entry("My Provider"), Entry("Work")}, "My Provider", kAllEnabled, {"My Provider"}},
      {"an empty phonebook", {}, "", kAllEnabled, {}},
      {"the local network's entry", {Entry(kLanEntry), Entry("Work")}, kLanEntry, "service connect cancel psinet",
       {}},
      {"the local network's name in another case", {Entry("LOCAL AREA NETWORK")}, "LOCAL AREA NETWORK",
       kAllEnabled, {"LOCAL AREA NETWORK"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DialUpPc home(c.phonebook);
    home.Person().Look().Click(IDCANCEL);

    EXPECT_EQ(IDCANCEL, home.RunDialog());

    ASSERT_EQ(1u, home.Looks().size());
    const win95::DialogView& look = home.Looks()[0];
    EXPECT_EQ(c.selected, TextOf(look, IDC_SERVICE));
    std::vector<std::string> listed;
    for (const PhonebookEntry& entry : c.phonebook) listed.push_back(entry.name);
    EXPECT_EQ(listed, look.Control(IDC_SERVICE)->items) << "in the phonebook's order";
    EXPECT_EQ(c.enabled, Enabled(look));
    EXPECT_EQ("", TextOf(look, IDC_USER_NAME));
    EXPECT_EQ("", TextOf(look, IDC_PASSWORD));
    EXPECT_TRUE(look.Control(IDC_PASSWORD)->focused || !look.Control(IDC_PASSWORD)->enabled);
    std::vector<std::string> asked;
    for (const RasCall& call : home.Calls(RasCall::Function::kGetEntryDialParams)) asked.push_back(call.entryName);
    EXPECT_EQ(c.asked, asked);
  }
}

TEST(ConnectDialog, EachEntrysStoredCredentialsAreShownThePasswordMaskedAndOnlyWhenStored) {
  DialUpPc home({Entry("Work", "pat", "secret", true), Entry("Home", "kim", "hidden", false)});
  home.Person().Look().Select(IDC_SERVICE, "Home").Look().Select(IDC_SERVICE, "Work").Look().Click(IDCANCEL);

  EXPECT_EQ(IDCANCEL, home.RunDialog());

  const struct {
    const char* entry;
    const char* userName;
    const char* password;
  } seen[] = {{"Work", "pat", "******"}, {"Home", "kim", ""}, {"Work", "pat", "******"}};
  ASSERT_EQ(3u, home.Looks().size());
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE("look " + std::to_string(i));
    EXPECT_EQ(seen[i].entry, TextOf(home.Looks()[i], IDC_SERVICE));
    EXPECT_EQ(seen[i].userName, TextOf(home.Looks()[i], IDC_USER_NAME));
    EXPECT_EQ(seen[i].password, TextOf(home.Looks()[i], IDC_PASSWORD));
  }
}

TEST(ConnectDialog, ConnectDialsWhatTheBoxesShow) {
  DialUpPc home({Entry("Work", "pat", "secret", true), Entry("Home", "kim")});
  home.pc.ras().RefuseDial("Work", kPortNotAvailable, false);
  home.pc.ras().RefuseDial("Home", kPortNotAvailable, false);
  home.Person()
      .Click(IDOK)
      .Select(IDC_SERVICE, "Home")
      .Type(IDC_PASSWORD, "typed")
      .Click(IDOK)
      .Type(IDC_USER_NAME, std::string(300, 'u'))
      .Type(IDC_PASSWORD, std::string(300, 'p'))
      .Look()
      .Click(IDOK)
      .Click(IDCANCEL);

  EXPECT_EQ(IDCANCEL, home.RunDialog());

  const struct {
    std::string entry;
    std::string userName;
    std::string password;
  } dialled[] = {{"Work", "pat", "secret"},
                 {"Home", "kim", "typed"},
                 {"Home", std::string(256, 'u'), std::string(256, 'p')}};
  const std::vector<RasCall> dials = home.Calls(RasCall::Function::kDial);
  ASSERT_EQ(3u, dials.size());
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE("dial " + std::to_string(i));
    EXPECT_EQ(dialled[i].entry, dials[i].entryName);
    EXPECT_EQ(dialled[i].userName, dials[i].userName);
    EXPECT_EQ(dialled[i].password, dials[i].password);
  }
  ASSERT_EQ(1u, home.Looks().size());
  EXPECT_EQ(std::string(256, 'u'), TextOf(home.Looks()[0], IDC_USER_NAME)) << "the boxes take 256 characters";
  EXPECT_EQ(std::string(256, '*'), TextOf(home.Looks()[0], IDC_PASSWORD));
}

TEST(ConnectDialog, SettingsOpensTheEditorForTheSelectedEntryOrSaysItCannot) {
  for (const DWORD editError : {DWORD{0}, DWORD{ERROR_CANNOT_FIND_PHONEBOOK_ENTRY}}) {
    SCOPED_TRACE(editError == 0 ? "the editor opens" : "the entry cannot be edited");
    DialUpPc home({Entry("Work"), Entry("Home")});
    home.pc.ras().RefuseEdits(editError);
    if (editError != 0) home.pc.user().Answer(kConnectMessageCaption, IDOK);
    home.Person().Select(IDC_SERVICE, "Home").Click(IDC_SETTINGS).Click(IDCANCEL);

    EXPECT_EQ(IDCANCEL, home.RunDialog());

    const std::vector<RasCall> edits = home.Calls(RasCall::Function::kEditPhonebookEntry);
    ASSERT_EQ(1u, edits.size());
    EXPECT_EQ("Home", edits[0].entryName) << "the entry the selection change stored";
    EXPECT_EQ(home.DialogWindow(), edits[0].window);
    EXPECT_FALSE(edits[0].phonebookGiven);
    const std::vector<win95::MessageBoxRecord> boxes = home.MessageBoxes(kConnectMessageCaption);
    ASSERT_EQ(editError == 0 ? 0u : 1u, boxes.size());
    if (editError == 0) continue;
    EXPECT_EQ(kCannotEditText, boxes[0].text);
    EXPECT_EQ(static_cast<UINT>(MB_OK | MB_ICONINFORMATION), boxes[0].style);
    EXPECT_EQ(home.DialogWindow(), boxes[0].owner);
  }
}

TEST(ConnectDialog, PsiNetInfoRunsTheAccountSetUpThenListsTheEntriesAfreshWithEveryControlEnabled) {
  const struct {
    const char* name;
    bool programOnCd;
  } cases[] = {{"the set-up adds PSINet's entry", true}, {"the set-up is not on the CD", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DialUpPc home({Entry("Work")});
    if (c.programOnCd) {
      home.pc.programs().Install(kAccountSetUp, [&home](const std::string&) {
        win95::ProgramRun run;
        run.runTimeMs = 3000;
        run.onExit = [&home] { home.pc.ras().AddEntry(Entry("PSINet Interramp", "new", "account", true)); };
        return run;
      });
    } else {
      home.pc.user().Answer(testpc::kRunnerErrorCaption, IDCANCEL);
    }
    home.Person().Click(IDC_PSINET_INFO).Wait(1000).Look().Wait(4000).Look().Click(IDCANCEL);

    EXPECT_EQ(IDCANCEL, home.RunDialog());

    ASSERT_EQ(2u, home.Looks().size());
    const win95::DialogView& during = home.Looks()[0];
    const win95::DialogView& after = home.Looks()[1];
    if (c.programOnCd) {
      EXPECT_EQ("cancel", Enabled(during)) << "while the set-up runs";
      const std::vector<win95::ProcessStart>& starts = home.pc.programs().Starts();
      ASSERT_EQ(1u, starts.size());
      EXPECT_EQ(kAccountSetUp, starts[0].program);
      EXPECT_EQ(std::string(kAccountSetUp) + " ", starts[0].commandLine.value_or(""));
      EXPECT_EQ(SW_SHOW, starts[0].showWindow);
      EXPECT_EQ((std::vector<std::string>{"Work", "PSINet Interramp"}), after.Control(IDC_SERVICE)->items);
      EXPECT_EQ("PSINet Interramp", TextOf(after, IDC_SERVICE));
      EXPECT_EQ("new", TextOf(after, IDC_USER_NAME));
    } else {
      const std::vector<win95::MessageBoxRecord> boxes = home.MessageBoxes(testpc::kRunnerErrorCaption);
      ASSERT_EQ(1u, boxes.size());
      EXPECT_EQ("Unable to run PSINet Internet account setup program (psisetup.exe)", boxes[0].text)
          << "the account set-up is told with one text wherever it runs";
      EXPECT_EQ(home.DialogWindow(), boxes[0].owner);
      EXPECT_EQ((std::vector<std::string>{"Work"}), after.Control(IDC_SERVICE)->items);
    }
    EXPECT_EQ(kAllEnabled, Enabled(after)) << "PSINet Info included, whichever entry is selected";
  }
}

TEST(ConnectDialog, WithoutTheLibraryOrOneOfItsFunctionsTheDialogStillOpensAndRefuses) {
  const char* const missing[] = {"", "RasDialA", "RasEditPhonebookEntryA", "RasEnumEntriesA"};
  for (const char* function : missing) {
    SCOPED_TRACE(*function == 0 ? "no library" : function);
    DialUpPc home({Entry("Work", "pat")});
    if (*function == 0) {
      home.pc.ras().Remove();
    } else {
      home.pc.ras().ProvideWithout(function);
    }
    home.pc.user().Answer(kConnectMessageCaption, IDOK);
    home.Person().Look().Click(IDOK).Look().Click(IDC_SETTINGS).Click(IDCANCEL);
    UINT counted = 99;

    EXPECT_EQ(IDCANCEL, home.RunDialog([&counted](CConnectDlg& dialog) { counted = dialog.EnumEntries(); }));

    EXPECT_EQ(0u, counted);
    ASSERT_EQ(2u, home.Looks().size());
    EXPECT_TRUE(home.Looks()[0].Control(IDC_SERVICE)->items.empty());
    EXPECT_EQ(kAllEnabled, Enabled(home.Looks()[1])) << "after the refused dial";
    EXPECT_EQ(kEstablishingText, TextOf(home.Looks()[1], IDC_CONNECT_STATUS));
    const std::vector<win95::MessageBoxRecord> boxes = home.MessageBoxes(kConnectMessageCaption);
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(kCannotEditText, boxes[0].text);
  }
}

TEST(ConnectDialog, EnumEntriesBeforeTheDialogHasAWindowCountsAndTouchesNoControl) {
  const struct {
    const char* name;
    std::vector<PhonebookEntry> phonebook;
  } cases[] = {{"three entries", {Entry("A"), Entry("B"), Entry("C")}}, {"an empty phonebook", {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DialUpPc home(c.phonebook);
    home.Person().Look().Click(IDCANCEL);
    UINT counted = 99;
    bool windowBefore = true;

    home.RunDialog([&](CConnectDlg& dialog) {
      counted = dialog.EnumEntries();
      windowBefore = dialog.GetSafeHwnd() != nullptr || FindWindowA(nullptr, kConnectCaption) != nullptr;
    });

    EXPECT_EQ(c.phonebook.size(), counted);
    EXPECT_FALSE(windowBefore);
    ASSERT_EQ(1u, home.Looks().size());
    EXPECT_EQ(c.phonebook.size(), home.Looks()[0].Control(IDC_SERVICE)->items.size()) << "listed once";
  }
}

// Escape does not reach the dialog during the hang-up's wait (that wait
// hands keys to the focused control), but the close box does.
TEST(ConnectDialog, TheCloseBoxWhileAHangUpWaitsDoesNotStopTheDialAgain) {
  const struct {
    const char* name;
    bool failure;  // the wait of the hang-up after a failed connection, else after Cancel
  } cases[] = {{"after Cancel", false}, {"after a failed connection", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DialUpPc home({Entry("Work", "pat")});
    if (c.failure) {
      home.pc.ras().ScriptDial("Work", {{300, RASCS_OpenPort, 0}, {300, RASCS_Disconnected, kNoCarrier}});
      home.pc.user().Answer(kConnectMessageCaption, IDOK);
    } else {
      home.pc.ras().ScriptDial("Work", DialThatHangsOn());
    }
    home.pc.ras().EndHangUpsAfter(1000);
    win95::DialogScript& person = home.Person().Click(IDOK).Wait(1000);
    if (!c.failure) person.Click(IDCANCEL);
    person.Wait(3000).Look().Click(IDCANCEL);
    // The person clicks the close box as soon as they see Cancel greyed.
    home.OnceCancelIsGreyed([](HWND dialog) { PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); });

    EXPECT_EQ(IDCANCEL, home.RunDialog());

    EXPECT_EQ(1, home.greyedActs);
    EXPECT_EQ(1u, home.Calls(RasCall::Function::kHangUp).size()) << "the stop under way is not entered again";
    ASSERT_EQ(1u, home.Looks().size()) << "the dialog stayed open";
    EXPECT_EQ(kAllEnabled, Enabled(home.Looks()[0]));
  }
}

// A disabled control loses the focus, and with nothing focused Windows
// hands keys to the dialog as system keys, which the dialog manager ignores:
// while dialling the focus must be on Cancel, the one control left enabled.
TEST(ConnectDialog, EscapeStillCancelsADialStartedWithAClickOnConnect) {
  DialUpPc home({Entry("Work")});
  home.pc.ras().ScriptDial("Work", DialThatHangsOn());
  home.Person().Click(IDOK).Wait(1000).Look().PressEscape().Look().PressEscape();

  EXPECT_EQ(IDCANCEL, home.RunDialog());

  ASSERT_EQ(2u, home.Looks().size());
  EXPECT_TRUE(home.Looks()[0].Control(IDCANCEL)->focused);
  EXPECT_EQ(kCancelledText, TextOf(home.Looks()[1], IDC_CONNECT_STATUS)) << "the first Escape stops the dial";
  EXPECT_EQ(kAllEnabled, Enabled(home.Looks()[1]));
  EXPECT_TRUE(home.Looks()[1].Control(IDC_PASSWORD)->focused) << "Cancel lost the focus while the hang-up waited";
}

// RAS reported the connection up just as the person cancelled: the dialog
// has hung it up, so it is no success.
TEST(ConnectDialog, AConnectionReportedDuringTheHangUpOfACancelIsNoSuccess) {
  DialUpPc home({Entry("Work", "pat")});
  home.pc.ras().ScriptDial("Work", DialThatHangsOn());
  home.pc.ras().EndHangUpsAfter(1000);
  home.Person().Click(IDOK).Wait(1000).Click(IDCANCEL).Wait(3000).Look().Click(IDCANCEL);
  const UINT notification = RegisterWindowMessageA("RasDialEvent");
  home.OnceCancelIsGreyed([&home, notification](HWND dialog) {
    home.pc.desktop().SendFromOutside(dialog, notification, RASCS_Connected, 0);
  });

  EXPECT_EQ(IDCANCEL, home.RunDialog());

  EXPECT_EQ(1, home.greyedActs);
  EXPECT_EQ(0u, FirstShown(home.pc.screen(), testpc::ConnectedText("Work")));
  ASSERT_EQ(1u, home.Looks().size()) << "the dialog stayed open";
  EXPECT_EQ(kAllEnabled, Enabled(home.Looks()[0]));
  EXPECT_EQ(kCancelledText, TextOf(home.Looks()[0], IDC_CONNECT_STATUS));
  EXPECT_TRUE(home.pc.ras().Connections().empty());
}

// RAS sends its notifications, so one arrives while a message box's loop
// waits for a message; the person answers that box first, then the failure
// message over it, and the dialog comes back for them, who wanted to go on
// while the boxes were up. The failures are those of a connection whose
// hang-ups RAS refuses, so it stays the dialog's, failed.
TEST(ConnectDialog, AFailureReportedWhileAnotherBoxIsUpIsToldOverItAndTheDialogComesBack) {
  const struct {
    const char* name;
    bool settingsFirst;  // else a first failure's message is up
  } cases[] = {{"under the entry editor's refusal", true}, {"under a first failure's message", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DialUpPc home({Entry("Work", "pat")});
    home.pc.ras().RefuseEdits(ERROR_CANNOT_FIND_PHONEBOOK_ENTRY);
    home.pc.ras().FailHangUps(kCannotHangUp);
    home.pc.user().Answer(kConnectMessageCaption, IDOK).After(1500);
    home.pc.user().Answer(kConnectMessageCaption, IDOK).After(2000);
    win95::DialogScript& person = home.Person().Click(IDOK);
    if (c.settingsFirst) {
      // Cancel leaves the dial running; its failure comes while the
      // editor's refusal is up.
      home.pc.ras().ScriptDial("Work", {{100, RASCS_OpenPort, 0}, {800, RASCS_Disconnected, kNoCarrier}});
      person.Wait(200).Click(IDCANCEL).Click(IDC_SETTINGS);
    } else {
      home.pc.ras().ScriptDial("Work", {{100, RASCS_OpenPort, 0}, {400, RASCS_Disconnected, kNoCarrier}});
      home.pc.clock().Schedule(1000, [&home] { home.Notify(RASCS_Disconnected, kNoCarrier); });
    }
    // The person goes on once both boxes are answered (by 3000 ms): the first
    // box's end enables the dialog again while the second is still up. A key
    // waits for the dialog to take input again; a look would not.
    person.Wait(3500).PressTab().Look().Click(IDCANCEL);

    EXPECT_EQ(IDCANCEL, home.RunDialog());

    const std::vector<win95::MessageBoxRecord> boxes = home.MessageBoxes(kConnectMessageCaption);
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ(c.settingsFirst ? kCannotEditText : kConnectionProblemText, boxes[0].text);
    EXPECT_EQ(kConnectionProblemText, boxes[1].text);
    ASSERT_EQ(1u, home.Looks().size());
    EXPECT_EQ(kAllEnabled, Enabled(home.Looks()[0]));
    EXPECT_EQ(kFailedText, TextOf(home.Looks()[0], IDC_CONNECT_STATUS));
  }
}

// Any program may send or post RAS's notification to the dialog. That a dial
// connected or failed is taken only when RAS says so of the dialog's own
// connection: before any dial, during one and after a cancel, a forged end
// shows nothing, ends nothing and hangs nothing up.
TEST(ConnectDialog, AForgedEndOfADialChangesNothing) {
  const std::string connecting = testpc::ConnectingText("Work");
  const struct {
    const char* name;
    std::function<void(win95::DialogScript&)> before;  // what the person did before the forgery at 3000 ms
    const char* enabled;                                // the look after it
    std::string status;
    size_t dials;
    int cancels;  // to end the dialog
  } moments[] = {
      {"before any dial", [](win95::DialogScript&) {}, kAllEnabled, "", 0, 1},
      {"during a dial", [](win95::DialogScript& s) { s.Click(IDOK); }, "cancel", connecting, 1, 2},
      {"after a cancelled dial", [](win95::DialogScript& s) { s.Click(IDOK).Wait(1000).Click(IDCANCEL); },
       kAllEnabled, kCancelledText, 1, 1},
  };
  for (const RASCONNSTATE forged : {RASCS_Connected, RASCS_Disconnected}) {
    for (const bool posted : {false, true}) {
      for (const auto& moment : moments) {
        SCOPED_TRACE(std::string(forged == RASCS_Connected ? "connected" : "failed") + (posted ? ", posted " : ", sent ") +
                     moment.name);
        DialUpPc home({Entry("Work", "pat")});
        home.pc.ras().ScriptDial("Work", DialThatHangsOn());
        win95::DialogScript& person = home.Person();
        moment.before(person);
        home.pc.clock().Schedule(3000, [&home, forged, posted] { home.Forge(forged, posted); });
        person.Wait(4000).Look();
        for (int i = 0; i < moment.cancels; ++i) person.Click(IDCANCEL);

        EXPECT_EQ(IDCANCEL, home.RunDialog());

        ASSERT_EQ(1u, home.Looks().size());
        EXPECT_EQ(moment.enabled, Enabled(home.Looks()[0]));
        EXPECT_EQ(moment.status, TextOf(home.Looks()[0], IDC_CONNECT_STATUS));
        EXPECT_EQ(0u, FirstShown(home.pc.screen(), testpc::ConnectedText("Work")));
        EXPECT_EQ(0u, FirstShown(home.pc.screen(), kFailedText));
        EXPECT_TRUE(home.pc.screen().messageBoxes().empty());
        const std::vector<RasCall> dials = home.Calls(RasCall::Function::kDial);
        const std::vector<RasCall> hangUps = home.Calls(RasCall::Function::kHangUp);
        ASSERT_EQ(moment.dials, dials.size());
        ASSERT_EQ(moment.dials, hangUps.size()) << "only Cancel hangs the dial up";
        if (!dials.empty()) {
          EXPECT_EQ(dials[0].connection, hangUps[0].connection);
        }
        EXPECT_EQ("", home.pc.user().Unfinished());
      }
    }
  }
}

// Enter does nothing while Connect is greyed, and neither does a click on it
// that another program sends: no second dial starts, and the first is not
// let go.
TEST(ConnectDialog, AConnectClickSentWhileConnectIsGreyedStartsNoDial) {
  DialUpPc home({Entry("Work", "pat")});
  home.pc.ras().ScriptDial("Work", DialThatHangsOn());
  home.Person().Click(IDOK).Wait(1000).Look().Click(IDCANCEL).Click(IDCANCEL);
  home.pc.clock().Schedule(800, [&home] {
    const HWND dialog = FindWindowA(nullptr, kConnectCaption);
    home.pc.desktop().SendFromOutside(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                                      reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
  });

  EXPECT_EQ(IDCANCEL, home.RunDialog());

  ASSERT_EQ(1u, home.Looks().size());
  EXPECT_EQ(testpc::ConnectingText("Work"), TextOf(home.Looks()[0], IDC_CONNECT_STATUS));
  const std::vector<RasCall> dials = home.Calls(RasCall::Function::kDial);
  const std::vector<RasCall> hangUps = home.Calls(RasCall::Function::kHangUp);
  ASSERT_EQ(1u, dials.size());
  ASSERT_EQ(1u, hangUps.size());
  EXPECT_EQ(dials[0].connection, hangUps[0].connection);
  EXPECT_TRUE(home.pc.ras().Connections().empty());
}

// A dialog that ends without success leaves no modem dialling: a connection
// whose hang-up RAS refused is hung up again as the dialog ends, whatever
// dials came after it.
TEST(ConnectDialog, EndingWithCancelHangsUpEveryConnectionItDialled) {
  const struct {
    const char* name;
    bool refusedDial;  // the first connection is one RAS handed out with a refused dial, else one cancelled
  } cases[] = {{"a dial cancelled while hang-ups were refused", false},
               {"a refused dial's connection, its hang-up refused", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DialUpPc home({Entry("Work", "pat"), Entry("Home", "pat")});
    home.pc.ras().ScriptDial("Work", DialThatHangsOn());
    home.pc.ras().ScriptDial("Home", DialThatHangsOn());
    if (c.refusedDial) home.pc.ras().RefuseDial("Work", kPortNotAvailable, true);
    home.pc.ras().FailHangUps(kCannotHangUp);
    home.pc.clock().Schedule(2000, [&home] { home.pc.ras().FailHangUps(0); });
    win95::DialogScript& person = home.Person().Select(IDC_SERVICE, "Work").Click(IDOK);
    if (!c.refusedDial) person.Wait(1000).Click(IDCANCEL);
    person.Wait(2000).Select(IDC_SERVICE, "Home").Click(IDOK).Wait(1000).Click(IDCANCEL).Wait(1000).Click(IDCANCEL);

    EXPECT_EQ(IDCANCEL, home.RunDialog());

    const std::vector<RasCall> dials = home.Calls(RasCall::Function::kDial);
    const std::vector<RasCall> hangUps = home.Calls(RasCall::Function::kHangUp);
    ASSERT_EQ(2u, dials.size());
    for (const RasCall& dial : dials) {
      SCOPED_TRACE(dial.entryName);
      ASSERT_NE(nullptr, dial.connection);
      EXPECT_EQ(nullptr, dial.handleBefore) << "RAS is handed an empty handle to fill";
      EXPECT_TRUE(std::any_of(hangUps.begin(), hangUps.end(), [&dial](const RasCall& hangUp) {
        return hangUp.connection == dial.connection && hangUp.result == 0;
      })) << "RAS took a hang-up of it";
    }
    EXPECT_TRUE(home.pc.ras().Connections().empty()) << "each was waited for";
    EXPECT_EQ("", home.pc.user().Unfinished());
  }
}

TEST(ConnectDialog, NoPasswordReachesTheDebuggerOutputOrAMessageBox) {
  DialUpPc home({Entry("Work", "pat", "stored-secret", true)});
  home.pc.ras().ScriptDial("Work", {{300, RASCS_OpenPort, 0}, {300, RASCS_Disconnected, kAuthenticationFailure}});
  home.pc.ras().RefuseEdits(ERROR_CANNOT_FIND_PHONEBOOK_ENTRY);
  for (int box = 0; box < 3; ++box) home.pc.user().Answer(kConnectMessageCaption, IDOK);
  home.Person().Click(IDOK).Wait(2000).Type(IDC_PASSWORD, "typed-secret").Click(IDOK).Wait(2000).Click(IDC_SETTINGS).Click(
      IDCANCEL);

  EXPECT_EQ(IDCANCEL, home.RunDialog());

  ASSERT_EQ(3u, home.MessageBoxes(kConnectMessageCaption).size());
  std::vector<std::string> shown = home.pc.system().DebugOutput();
  for (const win95::MessageBoxRecord& box : home.pc.screen().messageBoxes()) {
    shown.push_back(box.text);
    shown.push_back(box.caption);
  }
  for (const std::string& text : shown) {
    EXPECT_EQ(std::string::npos, text.find("secret")) << text;
  }
  EXPECT_EQ(2u, home.Calls(RasCall::Function::kDial).size());
}

}  // namespace
