// The probe's progress dialog on its own: the Cancel it reports, the title it
// takes from the string table, the common controls it loads, and the owner it
// disables while it is shown.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "netdetect/probe_dlg.h"
#include "res/resource.h"
#include "support/online_pc.h"

namespace {

using testpc::LauncherPc;


// Runs `body` in a launcher process with a hidden dialog (the main dialog's
// template) for the progress dialog's owner.
void WithOwner(LauncherPc& home, const std::function<void(CDialog&)>& body) {
  testpc::RunInLauncherProcess(home.pc, home.launcherPath, [&] {
    CDialog owner(IDD_INSTALL);
    ASSERT_TRUE(owner.Create(IDD_INSTALL));
    body(owner);
  });
}

// Waits up to `ms` for input, so the user can act meanwhile.
void WaitForTheUser(DWORD ms) {
  ASSERT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, ms, QS_ALLINPUT), WAIT_OBJECT_0);
}

TEST(ProbeDialog, EachCancelIsTakenOnce) {
  const struct {
    const char* name;
    std::function<void(win95::DialogScript&)> press;
  } cases[] = {
      {"the Cancel button", [](win95::DialogScript& s) { s.Click(IDCANCEL); }},
      {"Escape", [](win95::DialogScript& s) { s.PressEscape(); }},
      {"the close box", [](win95::DialogScript& s) { s.CloseBox(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LauncherPc home;
    c.press(home.pc.user().OnDialog(testpc::kProbeCaption).Wait(500));
    std::vector<BOOL> taken;
    WithOwner(home, [&](CDialog& owner) {
      CProbeDlg* dialog = new CProbeDlg;
      ASSERT_TRUE(dialog->Create(&owner));
      taken.push_back(dialog->TakeCancel());
      WaitForTheUser(1000);
      taken.push_back(dialog->TakeCancel());
      taken.push_back(dialog->TakeCancel());
      CProbeDlg::Delete(dialog);
    });
    EXPECT_EQ(taken, (std::vector<BOOL>{FALSE, TRUE, FALSE}));
    EXPECT_EQ(home.pc.user().Unfinished(), "");
  }
}

// A quit request met while an operation dispatches is posted again, with its
// code, once the operation has returned, for the launcher's own loop.
TEST(ProbeDialog, AQuitRequestOutlivesTheOperationThatMetIt) {
  LauncherPc home;
  MSG quit{};
  bool quitWaitingAfter = false;
  WithOwner(home, [&](CDialog& owner) {
    CProbeDlg* dialog = new CProbeDlg;
    ASSERT_TRUE(dialog->Create(&owner));
    PostQuitMessage(8);
    dialog->StepIt();
    quitWaitingAfter = PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
    CProbeDlg::Delete(dialog);
  });
  EXPECT_TRUE(quitWaitingAfter);
  EXPECT_EQ(quit.wParam, 8u);
}

TEST(ProbeDialog, TheTitleIsTheStringTheConstructorNames) {
  const struct {
    UINT titleId;
    const char* title;
  } cases[] = {
      {0, testpc::kProbeCaption},
      {IDS_PROBE_TITLE, testpc::kProbeCaption},
      {IDS_PROBE_TITLE + 1, ""},  // no such string
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.titleId);
    LauncherPc home;
    WithOwner(home, [&](CDialog& owner) {
      CProbeDlg* dialog = new CProbeDlg(c.titleId);
      ASSERT_TRUE(dialog->Create(&owner));
      CProbeDlg::Delete(dialog);
    });
    const auto shown = home.Dialogs(testpc::kProbeTemplate);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, c.title);
  }
}

// The first dialog of a run loads the common controls from the system
// directory, for the rest of the run: a second one loads nothing more.
// Without them there is no dialog, and the owner stays enabled.
TEST(ProbeDialog, TheFirstDialogLoadsTheCommonControlsForTheRun) {
  for (bool provided : {true, false}) {
    SCOPED_TRACE(provided ? "common controls on the PC" : "no common controls");
    LauncherPc home;
    if (!provided) home.pc.libraries().Withdraw("comctl32.dll");
    std::vector<BOOL> created;
    int heldBetween = -1;
    bool ownerEnabledAfterFailure = false;
    WithOwner(home, [&](CDialog& owner) {
      for (int n = 0; n < 2; ++n) {
        CProbeDlg* dialog = new CProbeDlg;
        created.push_back(dialog->Create(&owner));
        if (!created.back()) ownerEnabledAfterFailure = IsWindowEnabled(owner.GetSafeHwnd()) != FALSE;
        CProbeDlg::Delete(dialog);
      }
      heldBetween = home.pc.libraries().ReferenceCount("comctl32.dll");
    });
    std::vector<std::string> calls;
    for (const win95::LibraryCall& call : home.pc.libraries().Calls()) {
      calls.push_back((call.kind == win95::LibraryCall::Kind::kLoad ? "load " : "free ") + call.name +
                      (call.succeeded ? "" : " (failed)"));
    }
    if (provided) {
      EXPECT_EQ(created, (std::vector<BOOL>{TRUE, TRUE}));
      EXPECT_EQ(heldBetween, 1);
      EXPECT_EQ(calls, (std::vector<std::string>{"load C:\\WINDOWS\\SYSTEM\\comctl32.dll", "free comctl32.dll"}));
      EXPECT_EQ(home.Dialogs(testpc::kProbeTemplate).size(), 2u);
    } else {
      EXPECT_EQ(created, (std::vector<BOOL>{FALSE, FALSE}));
      EXPECT_TRUE(ownerEnabledAfterFailure);
      EXPECT_EQ(calls, (std::vector<std::string>{"load C:\\WINDOWS\\SYSTEM\\comctl32.dll (failed)",
                                                 "load C:\\WINDOWS\\SYSTEM\\comctl32.dll (failed)"}));
      EXPECT_TRUE(home.Dialogs(testpc::kProbeTemplate).empty());
    }
  }
}

TEST(ProbeDialog, TheOwnerIsDisabledWhileTheDialogIsShown) {
  for (bool enabledBefore : {true, false}) {
    SCOPED_TRACE(enabledBefore ? "owner enabled" : "owner disabled already");
    LauncherPc home;
    bool enabledWhileShown = true;
    bool enabledAfter = !enabledBefore;
    WithOwner(home, [&](CDialog& owner) {
      owner.EnableWindow(enabledBefore ? TRUE : FALSE);
      CProbeDlg* dialog = new CProbeDlg;
      ASSERT_TRUE(dialog->Create(&owner));
      enabledWhileShown = IsWindowEnabled(owner.GetSafeHwnd()) != FALSE;
      CProbeDlg::Delete(dialog);
      enabledAfter = IsWindowEnabled(owner.GetSafeHwnd()) != FALSE;
    });
    EXPECT_FALSE(enabledWhileShown);
    EXPECT_EQ(enabledAfter, enabledBefore);
  }
}

}  // namespace
