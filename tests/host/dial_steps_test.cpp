// The connection dialog's dialling without its window: the status text of
// every connection state, and the steps taken for sequences of RAS
// notifications, for Cancel and for Connect, carried out here in the order
// the dialog carries them out and compared with what the user would see.
#include "dialup/dial_steps.h"

#include <gtest/gtest.h>
#include <ras.h>
#include <windows.h>

#include <string>
#include <vector>

#include "dialup/dial_status_text.h"
#include "support/launcher_texts.h"

namespace {

DialTexts Texts() {
  DialTexts texts;
  texts.strCancelled = testpc::kCancelledText;
  texts.strFailed = testpc::kFailedText;
  texts.strFailureMessage = testpc::kConnectionProblemText;
  texts.strConnected = testpc::kConnectedFormat;
  return texts;
}

// What RAS says of the dialog's connection when it sent `state` itself.
HeldConnection HeldAfter(UINT state) {
  if (state == RASCS_Connected) return HeldConnection::kConnected;
  if (state == RASCS_Disconnected) return HeldConnection::kFailed;
  return HeldConnection::kUndecided;
}

// The line CarryOut gives for a text shown on the status line.
std::string Show(const std::string& text) { return "show " + text; }

// What the dialog does with `steps`, in its order, as one line each.
void CarryOut(const DialSteps& steps, std::vector<std::string>& done) {
  if (steps.bStopDial) done.push_back("stop dial");
  if (steps.bShowText) done.push_back(Show(std::string(steps.strText)));
  if (steps.bEndWithOk) {
    done.push_back("pause " + std::to_string(kConnectedPauseMs));
    done.push_back("end IDOK");
    done.push_back("set " + std::string(steps.strText));
  }
  if (steps.bShowFailureMessage) done.push_back("failure message");
  if (steps.nEnableControls >= 0) done.push_back("enable " + std::to_string(steps.nEnableControls));
  if (steps.bEndWithCancel) done.push_back("end IDCANCEL");
}

TEST(DialSteps, EveryConnectionStateHasItsStatusText) {
  struct Row {
    UINT state;
    const char* text;  // null: the status line keeps its text
    LRESULT result;
  };
  const std::string connecting = testpc::ConnectingText("Work");
  const std::string login = testpc::LoginText("Work");
  const std::string connected = testpc::ConnectedText("Work");
  const Row rows[] = {
      {RASCS_OpenPort, testpc::kOpeningPortText, 1},
      {RASCS_PortOpened, testpc::kPortOpenedText, 1},
      {RASCS_ConnectDevice, connecting.c_str(), 1},
      {RASCS_DeviceConnected, nullptr, 1},
      {RASCS_AllDevicesConnected, nullptr, 1},
      {RASCS_Authenticate, login.c_str(), 1},
      {RASCS_AuthNotify, nullptr, 1},
      {RASCS_AuthRetry, "Retrying Login...", 1},
      {RASCS_AuthCallback, nullptr, 1},
      {RASCS_AuthChangePassword, "Password Change Required.", 1},
      {RASCS_AuthProject, nullptr, 1},
      {RASCS_AuthLinkSpeed, nullptr, 1},
      {RASCS_AuthAck, nullptr, 1},
      {RASCS_ReAuthenticate, nullptr, 1},
      {RASCS_Authenticated, testpc::kAuthenticatedText, 1},
      {RASCS_PrepareForCallback, nullptr, 1},
      {RASCS_WaitForModemReset, "Resetting Modem...", 1},
      {RASCS_WaitForCallback, nullptr, 1},
      {RASCS_Projected, nullptr, 1},
      {RASCS_StartAuthentication, nullptr, 1},
      {RASCS_CallbackComplete, nullptr, 1},
      {RASCS_LogonNetwork, nullptr, 1},
      {RASCS_Interactive, nullptr, 1},
      {RASCS_RetryAuthentication, nullptr, 1},
      {RASCS_CallbackSetByCaller, nullptr, 1},
      {RASCS_PasswordExpired, nullptr, 1},
      {RASCS_Connected, connected.c_str(), 1},
      {RASCS_Disconnected, testpc::kFailedText, 1},
      {22, nullptr, 0},
      {0xFFF, nullptr, 0},
      {0x1004, nullptr, 0},
      {0x2002, nullptr, 0},
      {0xFFFFFFFF, nullptr, 0},
  };
  const DialTexts texts = Texts();
  for (const Row& row : rows) {
    SCOPED_TRACE("state " + std::to_string(row.state));
    const DialStatusText status = StatusTextFor(row.state, "Work", texts);
    EXPECT_EQ(row.text != nullptr, status.bChanges != FALSE);
    EXPECT_EQ(row.text != nullptr ? row.text : "", std::string(status.strText));
    EXPECT_EQ(row.result, status.bConnectionState ? 1 : 0);
    const DialSteps steps = StepsForDialEvent(row.state, 1, HeldAfter(row.state), "Work", texts);
    EXPECT_EQ(row.result, steps.lResult);
    EXPECT_EQ(status.bChanges, steps.bShowText);
    EXPECT_EQ(std::string(status.strText), std::string(steps.strText));
  }
}

TEST(DialSteps, TheEntrysNameIsShownWhole) {
  const std::string entry(300, 'n');
  const DialTexts texts = Texts();
  EXPECT_EQ(testpc::ConnectingText(entry),
            std::string(StatusTextFor(RASCS_ConnectDevice, entry.c_str(), texts).strText));
  EXPECT_EQ(testpc::LoginText(entry), std::string(StatusTextFor(RASCS_Authenticate, entry.c_str(), texts).strText));
  EXPECT_EQ(testpc::ConnectedText(entry), std::string(StatusTextFor(RASCS_Connected, entry.c_str(), texts).strText));
}

TEST(DialSteps, NotificationSequences) {
  struct Case {
    const char* name;
    std::vector<UINT> states;
    std::vector<std::string> done;
    std::vector<LRESULT> results;
    int dialing = 1;
  };
  const Case cases[] = {
      {"a typical dial of Work",
       {0, 1, 2, 3, 5, 14, 0x2000},
       {Show(testpc::kOpeningPortText), Show(testpc::kPortOpenedText), Show(testpc::ConnectingText("Work")),
        Show(testpc::LoginText("Work")), Show(testpc::kAuthenticatedText), Show(testpc::ConnectedText("Work")),
        "pause 2000", "end IDOK", "set " + testpc::ConnectedText("Work")},
       {1, 1, 1, 1, 1, 1, 1}},
      {"the authentication notice keeps the login text", {5, 6}, {Show(testpc::LoginText("Work"))}, {1, 1}},
      {"values that are no state", {22, 0x2002}, {}, {0, 0}},
      {"a retried login that fails",
       {0, 7, 0x2001},
       {Show(testpc::kOpeningPortText), Show("Retrying Login..."), "stop dial", Show(testpc::kFailedText),
        "failure message", "enable 1"},
       {1, 1, 1}},
      {"connected after the dial was stopped", {0x2000}, {}, {1}, 0},
      {"a late failure while idle", {0x2001},
       {"stop dial", Show(testpc::kFailedText), "failure message", "enable 1"}, {1}, 0},
  };
  const DialTexts texts = Texts();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> done;
    std::vector<LRESULT> results;
    for (UINT state : c.states) {
      const DialSteps steps = StepsForDialEvent(state, c.dialing, HeldAfter(state), "Work", texts);
      CarryOut(steps, done);
      results.push_back(steps.lResult);
    }
    EXPECT_EQ(done, c.done);
    EXPECT_EQ(results, c.results);
  }
}

// Anyone may send the notification: the end of a dial is taken only when RAS
// says it of the dialog's own connection, and otherwise nothing changes.
TEST(DialSteps, AnEndIsTakenOnlyWhenRasSaysItOfTheDialogsConnection) {
  const std::vector<std::string> connected = {Show(testpc::ConnectedText("Work")), "pause 2000", "end IDOK",
                                              "set " + testpc::ConnectedText("Work")};
  const std::vector<std::string> failed = {"stop dial", Show(testpc::kFailedText), "failure message", "enable 1"};
  struct Case {
    UINT state;
    int dialing;
    HeldConnection held;
    std::vector<std::string> done;
  };
  const Case cases[] = {
      {RASCS_Connected, 1, HeldConnection::kConnected, connected},
      {RASCS_Connected, 1, HeldConnection::kUndecided, {}},
      {RASCS_Connected, 1, HeldConnection::kFailed, {}},
      {RASCS_Connected, 1, HeldConnection::kNone, {}},
      {RASCS_Connected, 0, HeldConnection::kConnected, {}},
      {RASCS_Disconnected, 1, HeldConnection::kFailed, failed},
      {RASCS_Disconnected, 0, HeldConnection::kFailed, failed},
      {RASCS_Disconnected, 1, HeldConnection::kUndecided, {}},
      {RASCS_Disconnected, 1, HeldConnection::kConnected, {}},
      {RASCS_Disconnected, 0, HeldConnection::kNone, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("state " + std::to_string(c.state) + ", dialling " + std::to_string(c.dialing) + ", held " +
                 std::to_string(static_cast<int>(c.held)));
    std::vector<std::string> done;
    const DialSteps steps = StepsForDialEvent(c.state, c.dialing, c.held, "Work", Texts());
    CarryOut(steps, done);
    EXPECT_EQ(done, c.done);
    EXPECT_EQ(1, steps.lResult);
  }
  EXPECT_TRUE(EndsDial(RASCS_Connected) && EndsDial(RASCS_Disconnected));
  EXPECT_FALSE(EndsDial(RASCS_Authenticated) || EndsDial(RASCS_OpenPort) || EndsDial(0x2002));
}

TEST(DialSteps, CancelStopsTheDialAndEndsTheDialogOnlyWhenIdle) {
  struct Case {
    const char* name;
    int dialing;
    std::vector<std::string> done;
  };
  const Case cases[] = {
      {"while dialling", 1, {"stop dial", Show(testpc::kCancelledText), "enable 1"}},
      {"while idle", 0, {"stop dial", Show(testpc::kCancelledText), "end IDCANCEL"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> done;
    CarryOut(StepsForCancel(c.dialing, Texts()), done);
    EXPECT_EQ(done, c.done);
  }
}

TEST(DialSteps, ConnectGoesBackToIdleWhenRasRefusesTheDial) {
  struct Case {
    const char* name;
    int started;
    std::vector<std::string> done;
  };
  const Case cases[] = {
      {"dialling", 1, {Show(testpc::kEstablishingText), "enable 0"}},
      {"refused", 0, {Show(testpc::kEstablishingText), "enable 0", "stop dial", "enable 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> done;
    CarryOut(StepsBeforeDial(), done);
    CarryOut(StepsAfterDialStart(c.started), done);
    EXPECT_EQ(done, c.done);
  }
}

}  // namespace
