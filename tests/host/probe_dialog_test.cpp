// The probe's progress dialog on its own: the Cancel it reports, the title it
// takes from the string table, and the owner it disables while it is shown.
#include <gtest/gtest.h>

#include <functional>
#include <string>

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
