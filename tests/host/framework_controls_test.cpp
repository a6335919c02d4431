// The framework's calls that the connection dialog makes on its window and
// controls, on the real template: the service list's items, selection and
// prefix search, the password box's limit, enabling, the focus, the small
// icon, and centring a dialog over its owner or the screen's work area.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/framework.h"
#include "res/resource.h"
#include "support/launcher_pc.h"

namespace {

// Runs `body` in a launcher process, which starts and ends a run of the framework.
void RunFramework(testpc::LauncherPc& machine, const std::function<void()>& body) {
  testpc::RunInLauncherProcess(machine.pc, machine.launcherPath, body);
}

std::string TextOf(const CWnd& window) {
  CString text;
  window.GetWindowText(text);
  return static_cast<const char*>(text);
}

TEST(FrameworkControls, TheServiceListFindsSelectsAndEmpties) {
  testpc::LauncherPc machine;
  RunFramework(machine, [] {
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_CONNECT));
    CComboBox service;
    EXPECT_EQ(nullptr, service.GetSafeHwnd());
    ASSERT_TRUE(service.SubclassDlgItem(IDC_SERVICE, &dialog));
    EXPECT_EQ(::GetDlgItem(dialog.m_hWnd, IDC_SERVICE), service.GetSafeHwnd());

    EXPECT_EQ(0, service.AddString("My Provider"));
    EXPECT_EQ(1, service.AddString("PSINet Interramp"));
    EXPECT_EQ(2, service.AddString("psinet dial-up"));
    const struct {
      int startAfter;
      const char* text;
      int found;
    } searches[] = {{-1, "PSINet", 1}, {1, "PSINet", 2}, {2, "PSINet", 1}, {-1, testpc::kLanEntry, CB_ERR}};
    for (const auto& search : searches) {
      SCOPED_TRACE(std::string(search.text) + " after " + std::to_string(search.startAfter));
      EXPECT_EQ(search.found, service.FindString(search.startAfter, search.text));
    }
    EXPECT_EQ(CB_ERR, service.GetCurSel());
    EXPECT_EQ("", TextOf(service));
    EXPECT_EQ(2, service.SetCurSel(2));
    EXPECT_EQ(2, service.GetCurSel());
    EXPECT_EQ("psinet dial-up", TextOf(service)) << "the list's text is its selected item";
    service.ResetContent();
    EXPECT_EQ(0, service.GetCount());
    EXPECT_EQ(CB_ERR, service.GetCurSel());
    EXPECT_EQ("", TextOf(service));
    EXPECT_EQ(CB_ERR, service.SetCurSel(0)) << "an empty list has no first item";
  });
}

TEST(FrameworkControls, EnablingFocusLimitAndIcon) {
  testpc::LauncherPc machine;
  RunFramework(machine, [] {
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_CONNECT));
    dialog.ShowWindow(SW_SHOW);
    CEdit userName;
    CEdit password;
    CButton settings;
    ASSERT_TRUE(userName.SubclassDlgItem(IDC_USER_NAME, &dialog));
    ASSERT_TRUE(password.SubclassDlgItem(IDC_PASSWORD, &dialog));
    ASSERT_TRUE(settings.SubclassDlgItem(IDC_SETTINGS, &dialog));

    EXPECT_FALSE(settings.EnableWindow(FALSE)) << "it was enabled";
    EXPECT_TRUE(settings.EnableWindow(FALSE)) << "it was disabled";
    EXPECT_FALSE(settings.IsWindowEnabled());
    EXPECT_TRUE(settings.EnableWindow(TRUE));
    EXPECT_TRUE(settings.IsWindowEnabled());

    userName.SetFocus();
    EXPECT_EQ(&userName, password.SetFocus()) << "the control's own object, as it had the focus";
    EXPECT_EQ(password.m_hWnd, ::GetFocus());
    password.EnableWindow(FALSE);
    EXPECT_EQ(nullptr, password.SetFocus()) << "a disabled box takes no focus";
    password.EnableWindow(TRUE);

    password.SetLimitText(4);
    EXPECT_EQ(4, password.SendMessage(EM_GETLIMITTEXT));

    const HICON icon = ::LoadIconA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(IDR_MAINFRAME));
    ASSERT_NE(nullptr, icon);
    EXPECT_EQ(nullptr, dialog.SetIcon(icon, FALSE));
    EXPECT_EQ(icon, dialog.SetIcon(icon, FALSE));
    EXPECT_EQ(reinterpret_cast<LRESULT>(icon), dialog.SendMessage(WM_GETICON, ICON_SMALL));
    EXPECT_EQ(0, dialog.SendMessage(WM_GETICON, ICON_BIG)) << "the large icon is a slot of its own";
    dialog.DestroyWindow();
  });
}

// A run holds the common controls from its first call for them to its end.
// A run that Windows' restart ended held them still: the next run loads them
// afresh instead of trusting that run's handle, so the progress bar's class
// is there again.
TEST(FrameworkControls, TheRunAfterARestartLoadsTheCommonControlsAfresh) {
  testpc::LauncherPc machine;
  std::vector<int> held;
  RunFramework(machine, [&machine, &held] {
    EXPECT_TRUE(AfxEnsureCommonControls());
    EXPECT_TRUE(AfxEnsureCommonControls());
    held.push_back(machine.pc.libraries().ReferenceCount("comctl32.dll"));
    ExitWindowsEx(EWX_REBOOT, 0);
  });
  RunFramework(machine, [&machine, &held] {
    EXPECT_TRUE(AfxEnsureCommonControls());
    held.push_back(machine.pc.libraries().ReferenceCount("comctl32.dll"));
    CDialog dialog;
    EXPECT_TRUE(dialog.Create(IDD_PROBE)) << "the progress bar's class is registered";
    dialog.DestroyWindow();
  });
  EXPECT_EQ(held, (std::vector<int>{1, 1}));
  size_t loads = 0;
  for (const win95::LibraryCall& call : machine.pc.libraries().Calls()) {
    loads += call.kind == win95::LibraryCall::Kind::kLoad ? 1 : 0;
  }
  EXPECT_EQ(loads, 2u);
  EXPECT_EQ(machine.pc.libraries().ReferenceCount("comctl32.dll"), 0);
}

// The progress dialog's template makes a window of 285 x 137 pixels; the
// work area is the 640 x 480 screen above the taskbar, 640 x 452.
TEST(FrameworkControls, CenterWindowCentresOverAVisibleOwnerInsideTheWorkArea) {
  const struct {
    const char* name;
    bool ownerShown;
    RECT owner;
    bool alternate;  // centred over another visible window given to CenterWindow
    LONG left;
    LONG top;
  } cases[] = {
      {"hidden owner: the work area", false, {100, 50, 500, 350}, false, 177, 157},
      {"visible owner", true, {100, 50, 500, 350}, false, 157, 131},
      {"owner in the bottom right corner", true, {500, 400, 640, 452}, false, 355, 315},
      {"owner off the top left", true, {-200, -100, 0, 0}, false, 0, 0},
      {"another window over a hidden owner", false, {300, 200, 600, 400}, true, 307, 231},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testpc::LauncherPc machine;
    RunFramework(machine, [&c] {
      CDialog owner;
      ASSERT_TRUE(owner.Create(IDD_INSTALL));
      CDialog other;
      ASSERT_TRUE(other.Create(IDD_INSTALL));
      CDialog& placed = c.alternate ? other : owner;
      ::MoveWindow(placed.m_hWnd, c.owner.left, c.owner.top, c.owner.right - c.owner.left,
                   c.owner.bottom - c.owner.top, FALSE);
      if (c.ownerShown || c.alternate) placed.ShowWindow(SW_SHOWNA);
      CDialog dialog;
      ASSERT_TRUE(AfxEnsureCommonControls()) << "the template's progress bar";
      ASSERT_TRUE(dialog.Create(IDD_PROBE, &owner));
      dialog.CenterWindow(c.alternate ? &other : nullptr);
      RECT rect;
      ::GetWindowRect(dialog.m_hWnd, &rect);
      EXPECT_EQ(c.left, rect.left);
      EXPECT_EQ(c.top, rect.top);
      EXPECT_EQ(285, rect.right - rect.left) << "the size stays";
      EXPECT_EQ(137, rect.bottom - rect.top);
      dialog.DestroyWindow();
      other.DestroyWindow();
      owner.DestroyWindow();
    });
  }
}

}  // namespace
