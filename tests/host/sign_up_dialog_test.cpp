// The offer of an Internet service account: its template, and how the user
// ends it.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>

#include "res/resource.h"
#include "steps/sign_up_dlg.h"
#include "support/launcher_pc.h"
#include "support/offline_pc.h"
#include "support/template_expectations.h"

namespace {

constexpr DWORD kChild = static_cast<DWORD>(WS_CHILD | WS_VISIBLE);
constexpr DWORD kText = kChild | WS_GROUP | SS_LEFT;

TEST(SignUpDialog, TheTemplate) {
  const win95::DialogTemplate dialog = testpc::LauncherTemplate(IDD_SIGNUP);
  EXPECT_FALSE(dialog.extended);
  EXPECT_EQ(static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT), dialog.style);
  EXPECT_EQ(358, dialog.rect.cx);
  EXPECT_EQ(159, dialog.rect.cy);
  EXPECT_EQ(testpc::kSignUpCaption, dialog.caption);
  EXPECT_EQ("MS Sans Serif", dialog.fontName);
  EXPECT_EQ(8, dialog.pointSize);
  const std::vector<testpc::ExpectedControl> expected = {
      {IDOK, "Button", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 27, 127, 127, 14,
       "&Sign-up for PSINet Internet Service"},
      {IDCANCEL, "Button", kChild | WS_TABSTOP | BS_PUSHBUTTON, 273, 130, 50, 14, "&Cancel"},
      {IDC_STATIC, "Static", kText, 26, 11, 306, 20,
       "To play games over Plaxium, you need an Internet service account which supports the Microsoft Windows '95 "
       "Dial-Up Networking standard."},
      {IDC_STATIC, "Static", kText, 26, 70, 306, 19,
       "Games on Plaxium play fastest if you use PSINet's Interramp as your Internet service provider.  We can "
       "create a PSINet account for you now. "},
      {IDC_STATIC, "Static", kText, 26, 35, 306, 27,
       "We were unable to detect an Internet service account on your PC which supports this standard.  Please note "
       "that the major consumer online services which offer Internet access may not support this standard and "
       "therefore cannot be used to access Plaxium."},
      {IDC_STATIC, "Static", kText, 26, 99, 306, 19,
       "Just click on \"Sign-up for PSINet Internet Service\" to create a PSINet Internet account or click on "
       "\"Cancel\" to exit."},
  };
  testpc::ExpectControls(dialog, expected);
}

TEST(SignUpDialog, SigningUpIsOkEverythingElseCancels) {
  const struct {
    const char* name;
    std::function<void(win95::DialogScript&)> act;
    INT_PTR result;
  } cases[] = {
      {"the sign-up button", [](win95::DialogScript& s) { s.Click(IDOK); }, IDOK},
      {"Enter: the default button signs up", [](win95::DialogScript& s) { s.PressEnter(); }, IDOK},
      {"Cancel", [](win95::DialogScript& s) { s.Click(IDCANCEL); }, IDCANCEL},
      {"Escape", [](win95::DialogScript& s) { s.PressEscape(); }, IDCANCEL},
      {"the close box", [](win95::DialogScript& s) { s.CloseBox(); }, IDCANCEL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testpc::LauncherPc home;
    c.act(home.pc.user().OnDialog(testpc::kSignUpCaption));
    INT_PTR result = 0;
    testpc::RunInLauncherProcess(home.pc, home.launcherPath, [&result] {
      CSignUpDlg offer;
      result = offer.DoModal();
    });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(home.pc.user().Unfinished(), "");
  }
}

// A box of another part of the launcher, with no owner, comes and goes over
// the offer (the CD prompt, say): the offer is the active window again, and
// the user's Escape reaches it.
void CALLBACK ShowUnownedBox(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  MessageBoxA(nullptr, "Please insert the CD.", "Unowned Box", MB_OKCANCEL);
}

TEST(SignUpDialog, EscapeCancelsItAfterABoxWithoutAnOwnerWentOverIt) {
  testpc::LauncherPc home;
  home.pc.user().Answer("Unowned Box", IDOK).After(500);
  home.pc.user().OnDialog(testpc::kSignUpCaption).Wait(2000).PressEscape();
  INT_PTR result = 0;
  testpc::RunInLauncherProcess(home.pc, home.launcherPath, [&result] {
    SetTimer(nullptr, 0, 100, ShowUnownedBox);
    CSignUpDlg offer;
    result = offer.DoModal();
  });
  EXPECT_EQ(IDCANCEL, result);
  EXPECT_EQ(home.pc.user().Unfinished(), "");
}

}  // namespace
