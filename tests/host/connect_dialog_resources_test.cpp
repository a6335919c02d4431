// The connection dialog's resources as the launcher's module holds them: the
// extended template of the dialog with its controls in tab order, and the
// strings the dialog loads.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "res/resource.h"
#include "support/launcher_pc.h"
#include "support/template_expectations.h"

namespace {

constexpr DWORD kChild = static_cast<DWORD>(WS_CHILD | WS_VISIBLE);
constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kButton = kChild | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kText = kChild | WS_GROUP | SS_LEFT;
constexpr DWORD kRightText = kChild | WS_GROUP | SS_RIGHT;

win95::DialogTemplate ConnectTemplate() { return testpc::LauncherTemplate(IDD_CONNECT); }

TEST(ConnectDialogResources, TheTemplateIsAnExtendedDialogWithContextHelp) {
  const win95::DialogTemplate dialog = ConnectTemplate();
  EXPECT_TRUE(dialog.extended);
  EXPECT_EQ(static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT), dialog.style);
  EXPECT_EQ(DWORD{WS_EX_CONTEXTHELP}, dialog.exStyle);
  EXPECT_EQ(276, dialog.rect.cx);
  EXPECT_EQ(263, dialog.rect.cy);
  EXPECT_EQ(testpc::kConnectCaption, dialog.caption);
  EXPECT_EQ("MS Sans Serif", dialog.fontName);
  EXPECT_EQ(8, dialog.pointSize);
}

TEST(ConnectDialogResources, TheControlsComeInTabOrder) {
  const std::vector<testpc::ExpectedControl> expected = {
      {IDC_SERVICE, "ComboBox", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 71, 54, 140, 74, ""},
      {IDC_USER_NAME, "Edit", kEdit, 70, 71, 141, 14, ""},
      {IDC_PASSWORD, "Edit", kEdit | ES_PASSWORD, 70, 90, 141, 14, ""},
      {IDC_SETTINGS, "Button", kButton, 104, 137, 50, 14, "S&ettings ..."},
      {IDOK, "Button", kButton, 35, 137, 50, 14, "&Connect"},
      {IDCANCEL, "Button", kButton, 169, 137, 51, 14, "&Cancel"},
      {IDC_STATIC, "Static", kRightText, 23, 55, 32, 9, "Service :"},
      {IDC_STATIC, "Static", kRightText, 25, 73, 39, 9, "User name :"},
      {IDC_STATIC, "Static", kRightText, 22, 92, 39, 9, "Password :"},
      {IDC_STATIC, "Static", kText, 26, 9, 222, 35,
       "Please select the Internet service provider you wish to use to connect to Plaxium by selecting that "
       "service from the \"Service\" pull-down menu below.  If necessary, enter your password for that Internet "
       "service provider.  "},
      {IDC_PSINET_INFO, "Button", kButton, 199, 224, 50, 14, testpc::kPsinetInfoButton},
      {IDC_CONNECT_STATUS, "Static", kText, 17, 154, 222, 21, ""},
      {IDC_STATIC, "Button", kChild | BS_GROUPBOX, 17, 180, 240, 65, "Optional"},
      {IDC_STATIC, "Static", kText, 26, 113, 226, 18,
       "Click \"Connect\" to conect to your Internet service provider or \"Cancel\" to exit."},
      {IDC_RECOMMENDATION, "Static", kText, 29, 192, 222, 28,
       "For the fastest game play over Plaxium, we recommend PSINet's Interramp Internet service.  If you would "
       "like more information about a PSINet Internet account, please click on \"PSINet Info\" below."},
  };
  testpc::ExpectControls(ConnectTemplate(), expected);
}

TEST(ConnectDialogResources, TheDialogsStrings) {
  const struct {
    UINT id;
    const char* text;
  } strings[] = {
      {IDS_LAN_ENTRY, testpc::kLanEntry},
      {IDS_CANNOT_EDIT_ENTRY, testpc::kCannotEditText},
      {IDS_CONNECTION_CANCELLED, testpc::kCancelledText},
      {IDS_CONNECTION_FAILED, testpc::kFailedText},
      {IDS_CONNECTION_PROBLEM, testpc::kConnectionProblemText},
      {IDS_CONNECTED_TO, testpc::kConnectedFormat},
  };
  testpc::LauncherPc home;
  testpc::RunInLauncherProcess(home.pc, home.launcherPath, [&] {
    for (const auto& string : strings) {
      SCOPED_TRACE(string.id);
      char text[256];
      const int length = LoadStringA(GetModuleHandleA(nullptr), string.id, text, sizeof(text));
      EXPECT_EQ(string.text, std::string(text, static_cast<size_t>(length)));
    }
  });
}

}  // namespace
