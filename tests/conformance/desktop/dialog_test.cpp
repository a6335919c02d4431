// Dialogs from templates: the order of their making, the modal loop and
// EndDialog, the dialog manager's keyboard and close box, DWLP_MSGRESULT,
// and check boxes.
#include <iterator>
#include <string>
#include <vector>

#include "desktop_fixture.h"
#include "desktop_ids.h"
#include "dialog_probe.h"

namespace {

using DialogTest = DesktopTest;

constexpr UINT_PTR kTick = 1;
constexpr UINT kTickMs = 20;

HWND ShownOwner(HINSTANCE module) {
  const HWND owner = CreateDialogParamA(module, MAKEINTRESOURCEA(IDD_PLAIN), nullptr, ProbeDialogProc, 0);
  ShowWindow(owner, SW_SHOW);
  return owner;
}

TEST_F(DialogTest, InitDialogComesFirstWhileHiddenWithTheOwnerDisabled) {
  const HWND owner = ShownOwner(Module());
  HWND dialog = nullptr;
  BOOL visibleAtInit = TRUE;
  BOOL ownerEnabledAtInit = TRUE;
  HWND focusParameter = nullptr;
  LPARAM initParameter = 0;
  HWND focusWhenShown = nullptr;
  BOOL visibleWhenShown = FALSE;
  BOOL existsAfterEnd = FALSE;
  BOOL visibleAfterEnd = TRUE;
  BOOL ownerEnabledAfterEnd = FALSE;
  DialogProbe probe;
  probe.handle = [&](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> INT_PTR {
    if (message == WM_INITDIALOG) {
      dialog = window;
      visibleAtInit = IsWindowVisible(window);
      ownerEnabledAtInit = IsWindowEnabled(owner);
      focusParameter = reinterpret_cast<HWND>(wParam);
      initParameter = lParam;
      SetTimer(window, kTick, kTickMs, nullptr);
      return TRUE;
    }
    if (message == WM_TIMER) {
      KillTimer(window, kTick);
      focusWhenShown = GetFocus();
      visibleWhenShown = IsWindowVisible(window);
      EndDialog(window, 42);
      existsAfterEnd = IsWindow(window);
      visibleAfterEnd = IsWindowVisible(window);
      ownerEnabledAfterEnd = IsWindowEnabled(owner);
      return TRUE;
    }
    return FALSE;
  };

  EXPECT_EQ(42, DialogBoxParamA(Module(), MAKEINTRESOURCEA(IDD_CONTROLS), owner, ProbeDialogProc, AsParam(probe)));

  EXPECT_FALSE(visibleAtInit);
  EXPECT_FALSE(ownerEnabledAtInit);
  EXPECT_NE(focusParameter, nullptr);
  EXPECT_EQ(AsParam(probe), initParameter);
  EXPECT_TRUE(visibleWhenShown);
  EXPECT_EQ(focusParameter, focusWhenShown) << "TRUE from WM_INITDIALOG puts the focus on the first tab stop";
  EXPECT_TRUE(existsAfterEnd) << "EndDialog only marks the dialog";
  EXPECT_FALSE(visibleAfterEnd);
  EXPECT_TRUE(ownerEnabledAfterEnd);
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_TRUE(IsWindowEnabled(owner));
  DestroyWindow(owner);
}

// TRUE from WM_INITDIALOG puts the focus on the first tab stop at once;
// FALSE leaves it, until the dialog is shown and so activated.
TEST_F(DialogTest, TheInitDialogResultDecidesTheFocus) {
  for (const INT_PTR setFocus : {TRUE, FALSE}) {
    SCOPED_TRACE(setFocus);
    SetFocus(nullptr);
    DialogProbe probe;
    probe.handle = [&](HWND, UINT message, WPARAM, LPARAM) -> INT_PTR { return message == WM_INITDIALOG && setFocus; };
    const HWND dialog = CreateDialogParamA(Module(), MAKEINTRESOURCEA(IDD_PLAIN), nullptr, ProbeDialogProc, AsParam(probe));
    const HWND go = GetDlgItem(dialog, IDC_GO);
    EXPECT_EQ(setFocus ? go : nullptr, GetFocus());
    ShowWindow(dialog, SW_SHOW);
    EXPECT_EQ(go, GetFocus());
    EXPECT_EQ(dialog, GetActiveWindow());
    DestroyWindow(dialog);
  }
}

TEST_F(DialogTest, AMissingTemplateMakesNoDialog) {
  SetLastError(0xdeadbeef);
  EXPECT_EQ(-1, DialogBoxParamA(Module(), MAKEINTRESOURCEA(IDD_MISSING), nullptr, ProbeDialogProc, 0));
  EXPECT_EQ(DWORD{ERROR_RESOURCE_NAME_NOT_FOUND}, GetLastError());
  EXPECT_EQ(nullptr, CreateDialogParamA(Module(), MAKEINTRESOURCEA(IDD_MISSING), nullptr, ProbeDialogProc, 0));
}

// The modal loop shows a hidden dialog once, when it first has nothing to do;
// a dialog that hides itself later stays hidden, and one ended while it
// initialises is never shown.
TEST_F(DialogTest, TheModalLoopShowsTheDialogOnce) {
  int ticks = 0;
  std::vector<BOOL> visible;
  DialogProbe hiding;
  hiding.handle = [&](HWND window, UINT message, WPARAM, LPARAM) -> INT_PTR {
    if (message == WM_INITDIALOG) {
      ShowWindow(window, SW_HIDE);
      SetTimer(window, kTick, kTickMs, nullptr);
    }
    if (message != WM_TIMER) return FALSE;
    visible.push_back(IsWindowVisible(window));
    if (++ticks == 1) ShowWindow(window, SW_HIDE);
    if (ticks == 3) EndDialog(window, IDOK);
    return TRUE;
  };
  EXPECT_EQ(IDOK, DialogBoxParamA(Module(), MAKEINTRESOURCEA(IDD_PLAIN), nullptr, ProbeDialogProc, AsParam(hiding)));
  EXPECT_EQ((std::vector<BOOL>{TRUE, FALSE, FALSE}), visible);

  int shows = 0;
  DialogProbe ending;
  ending.handle = [&](HWND window, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
    if (message == WM_INITDIALOG) EndDialog(window, 7);
    if (message == WM_SHOWWINDOW && wParam) ++shows;
    return FALSE;
  };
  EXPECT_EQ(7, DialogBoxParamA(Module(), MAKEINTRESOURCEA(IDD_PLAIN), nullptr, ProbeDialogProc, AsParam(ending)));
  EXPECT_EQ(0, shows);
}

// WM_QUIT ends a modal loop, which posts it again for the loop outside; the
// dialog gives its default button's id.
TEST_F(DialogTest, QuitEndsTheModalLoop) {
  DialogProbe probe;
  probe.handle = [&](HWND window, UINT message, WPARAM, LPARAM) -> INT_PTR {
    if (message == WM_INITDIALOG) SetTimer(window, kTick, kTickMs, nullptr);
    if (message != WM_TIMER) return FALSE;
    KillTimer(window, kTick);
    PostQuitMessage(9);
    return TRUE;
  };
  EXPECT_EQ(IDCANCEL,
            DialogBoxParamA(Module(), MAKEINTRESOURCEA(IDD_CANCEL_DEFAULT), nullptr, ProbeDialogProc, AsParam(probe)));
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(UINT{WM_QUIT}, msg.message);
  EXPECT_EQ(9u, msg.wParam);
}

// WM_CLOSE left to the dialog manager posts Cancel's BN_CLICKED, even while
// the Cancel button is disabled.
TEST_F(DialogTest, TheCloseBoxMeansCancel) {
  struct Command {
    int id;
    int code;
    bool fromCancelButton;
    bool duringClose;
  };
  std::vector<Command> commands;
  bool closing = false;
  int ticks = 0;
  DialogProbe probe;
  probe.handle = [&](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> INT_PTR {
    if (message == WM_INITDIALOG) SetTimer(window, kTick, kTickMs, nullptr);
    if (message == WM_COMMAND) {
      commands.push_back(Command{LOWORD(wParam), HIWORD(wParam),
                                 reinterpret_cast<HWND>(lParam) == GetDlgItem(window, IDCANCEL), closing});
      return TRUE;
    }
    if (message != WM_TIMER) return FALSE;
    ++ticks;
    if (ticks == 1 || ticks == 3) {
      if (ticks == 3) EnableWindow(GetDlgItem(window, IDCANCEL), FALSE);
      closing = true;
      SendMessageA(window, WM_CLOSE, 0, 0);
      closing = false;
    }
    if (ticks == 5) EndDialog(window, IDOK);
    return TRUE;
  };
  DialogBoxParamA(Module(), MAKEINTRESOURCEA(IDD_PLAIN), nullptr, ProbeDialogProc, AsParam(probe));
  ASSERT_EQ(2u, commands.size()) << "a disabled Cancel button changes nothing";
  for (const Command& command : commands) {
    EXPECT_EQ(IDCANCEL, command.id);
    EXPECT_EQ(BN_CLICKED, command.code);
    EXPECT_TRUE(command.fromCancelButton);
    EXPECT_FALSE(command.duringClose) << "posted, not sent";
  }
}

struct KeyCase {
  const char* name;
  int templateId;
  UINT key;
  int focusId;     // 0: the focus stays where the dialog put it
  int disabledId;  // 0: every button enabled
  std::vector<int> commands;
};

TEST_F(DialogTest, EnterPressesTheDefaultButtonAndEscapeCancels) {
  const KeyCase cases[] = {
      {"Enter", IDD_CONTROLS, VK_RETURN, 0, 0, {IDOK}},
      {"Enter on another push button", IDD_CONTROLS, VK_RETURN, IDC_OTHER, 0, {IDOK}},
      {"Enter with the default button disabled", IDD_CONTROLS, VK_RETURN, IDC_CHECK, IDOK, {}},
      {"Enter where Cancel is the default", IDD_CANCEL_DEFAULT, VK_RETURN, 0, 0, {IDCANCEL}},
      {"Enter without a default button", IDD_PLAIN, VK_RETURN, 0, 0, {IDOK}},
      {"Escape", IDD_CONTROLS, VK_ESCAPE, 0, 0, {IDCANCEL}},
      {"Escape with Cancel disabled", IDD_PLAIN, VK_ESCAPE, IDC_GO, IDCANCEL, {IDCANCEL}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> commands;
    int ticks = 0;
    DialogProbe probe;
    probe.handle = [&](HWND window, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
      if (message == WM_INITDIALOG) SetTimer(window, kTick, kTickMs, nullptr);
      if (message == WM_COMMAND) commands.push_back(LOWORD(wParam));
      if (message != WM_TIMER) return message == WM_COMMAND;
      if (++ticks == 1) {
        if (c.focusId) SetFocus(GetDlgItem(window, c.focusId));
        if (c.disabledId) EnableWindow(GetDlgItem(window, c.disabledId), FALSE);
        const HWND focus = GetFocus();
        PostMessageA(focus && IsChild(window, focus) ? focus : window, WM_KEYDOWN, c.key, 0);
      }
      if (ticks == 3) EndDialog(window, 0);
      return TRUE;
    };
    DialogBoxParamA(Module(), MAKEINTRESOURCEA(c.templateId), nullptr, ProbeDialogProc, AsParam(probe));
    EXPECT_EQ(c.commands, commands);
  }
}

// Tab goes to the next control that is a tab stop, round the dialog.
TEST_F(DialogTest, TabMovesTheFocusAlongTheTabStops) {
  std::vector<int> focused;
  DialogProbe probe;
  probe.handle = [&](HWND window, UINT message, WPARAM, LPARAM) -> INT_PTR {
    if (message == WM_INITDIALOG) SetTimer(window, kTick, kTickMs, nullptr);
    if (message != WM_TIMER) return FALSE;
    if (!focused.empty() || GetFocus()) focused.push_back(GetDlgCtrlID(GetFocus()));
    if (focused.size() == 8) {
      EndDialog(window, 0);
    } else {
      PostMessageA(GetFocus(), WM_KEYDOWN, VK_TAB, 0);
    }
    return TRUE;
  };
  DialogBoxParamA(Module(), MAKEINTRESOURCEA(IDD_CONTROLS), nullptr, ProbeDialogProc, AsParam(probe));
  EXPECT_EQ((std::vector<int>{IDOK, IDCANCEL, IDC_OTHER, IDC_CHECK, IDC_COMBO, IDC_EDIT, IDC_PASSWORD, IDOK}), focused);
}

// An extended template's extended styles stay on the window; a modal frame
// adds its own.
TEST_F(DialogTest, TheWindowKeepsTheTemplatesExtendedStyles) {
  const struct {
    const char* name;
    int templateId;
    LONG present;
    LONG absent;
  } cases[] = {
      {"extended template with context help", IDD_PLAIN, WS_EX_CONTEXTHELP | WS_EX_DLGMODALFRAME, 0},
      {"classic template", IDD_CONTROLS, WS_EX_DLGMODALFRAME, WS_EX_CONTEXTHELP},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND dialog = CreateDialogParamA(Module(), MAKEINTRESOURCEA(c.templateId), nullptr, ProbeDialogProc, 0);
    ASSERT_NE(nullptr, dialog);
    const LONG exStyle = GetWindowLongA(dialog, GWL_EXSTYLE);
    EXPECT_EQ(c.present, exStyle & c.present) << std::hex << exStyle;
    EXPECT_EQ(0, exStyle & c.absent) << std::hex << exStyle;
    DestroyWindow(dialog);
  }
}

TEST_F(DialogTest, TheDefaultButtonIsTheTemplatesDefaultPushButtonOrOk) {
  const struct {
    int templateId;
    int defaultId;
  } cases[] = {{IDD_CONTROLS, IDOK}, {IDD_CANCEL_DEFAULT, IDCANCEL}, {IDD_PLAIN, IDOK}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.templateId);
    const HWND dialog = CreateDialogParamA(Module(), MAKEINTRESOURCEA(c.templateId), nullptr, ProbeDialogProc, 0);
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(MAKELONG(c.defaultId, DC_HASDEFID), SendMessageA(dialog, DM_GETDEFID, 0, 0));
    DestroyWindow(dialog);
  }
}

TEST_F(DialogTest, ACheckBoxIsTickedBeforeItTellsTheDialog) {
  std::vector<LRESULT> statesSeen;
  DialogProbe probe;
  probe.handle = [&](HWND window, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
    if (message == WM_COMMAND && LOWORD(wParam) == IDC_CHECK && HIWORD(wParam) == BN_CLICKED) {
      statesSeen.push_back(SendDlgItemMessageA(window, IDC_CHECK, BM_GETCHECK, 0, 0));
      return TRUE;
    }
    return FALSE;
  };
  const HWND dialog = CreateDialogParamA(Module(), MAKEINTRESOURCEA(IDD_CONTROLS), nullptr, ProbeDialogProc, AsParam(probe));
  const HWND box = GetDlgItem(dialog, IDC_CHECK);
  EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(dialog, IDC_CHECK));
  SendMessageA(box, BM_CLICK, 0, 0);
  EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(dialog, IDC_CHECK));
  SendMessageA(box, BM_CLICK, 0, 0);
  EXPECT_EQ((std::vector<LRESULT>{BST_CHECKED, BST_UNCHECKED}), statesSeen);
  CheckDlgButton(dialog, IDC_CHECK, BST_CHECKED);
  EXPECT_EQ(BST_CHECKED, SendMessageA(box, BM_GETCHECK, 0, 0));
  EXPECT_EQ(2u, statesSeen.size()) << "BM_SETCHECK tells nobody";
  DestroyWindow(dialog);
}

// A DLGPROC answers with TRUE and its result in DWLP_MSGRESULT, which the
// dialog manager clears before each message; FALSE leaves the message to it.
TEST_F(DialogTest, TheResultOfAHandledMessageIsDwlpMsgResult) {
  constexpr UINT kAsk = WM_USER + 100;
  constexpr UINT kIgnore = WM_USER + 101;
  DialogProbe probe;
  probe.handle = [&](HWND window, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
    if (message == kAsk) {
      if (wParam) SetWindowLongPtrA(window, DWLP_MSGRESULT, 1234);
      return TRUE;
    }
    return FALSE;
  };
  const HWND dialog = CreateDialogParamA(Module(), MAKEINTRESOURCEA(IDD_PLAIN), nullptr, ProbeDialogProc, AsParam(probe));
  EXPECT_EQ(1234, SendMessageA(dialog, kAsk, 1, 0));
  EXPECT_EQ(0, SendMessageA(dialog, kAsk, 0, 0));
  SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 99);
  EXPECT_EQ(0, SendMessageA(dialog, kIgnore, 0, 0));
  EXPECT_EQ(reinterpret_cast<LONG_PTR>(ProbeDialogProc), GetWindowLongPtrA(dialog, DWLP_DLGPROC));
  EXPECT_EQ(AsParam(probe), GetWindowLongPtrA(dialog, DWLP_USER));
  DestroyWindow(dialog);
}

TEST_F(DialogTest, ControlsAreFoundByTheirIds) {
  const HWND dialog = CreateDialogParamA(Module(), MAKEINTRESOURCEA(IDD_CONTROLS), nullptr, ProbeDialogProc, 0);
  const HWND status = GetDlgItem(dialog, IDC_STATUS);
  ASSERT_NE(nullptr, status);
  EXPECT_EQ(IDC_STATUS, GetDlgCtrlID(status));
  EXPECT_EQ(dialog, GetParent(status));
  EXPECT_EQ(nullptr, GetDlgItem(dialog, 4321));

  EXPECT_TRUE(SetDlgItemTextA(dialog, IDC_STATUS, "Dialing..."));
  char text[8];
  std::fill(std::begin(text), std::end(text), '#');
  EXPECT_EQ(6u, GetDlgItemTextA(dialog, IDC_STATUS, text, 7));
  EXPECT_STREQ("Dialin", text);
  EXPECT_EQ('#', text[7]);
  DestroyWindow(dialog);
}

}  // namespace
