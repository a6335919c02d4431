// What the simulated desktop does that Windows' own programs do on a real PC
// and that no conformance check under Wine can show: the taskbar asking an
// application window for its text, windows of other programs, the end of
// the process with its windows, and the records of the texts windows showed
// and of GDI calls.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "res/resource.h"
#include "support/launcher_pc.h"
#include "support/online_pc.h"

namespace {

int g_textRequests = 0;

// Hides itself when asked for its text, as the launcher's main dialog does.
INT_PTR CALLBACK ShyDlgProc(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (message == WM_INITDIALOG) {
    SetTimer(dialog, 1, 100, nullptr);
    return TRUE;
  }
  if (message == WM_GETTEXT) {
    ++g_textRequests;
    ShowWindow(dialog, SW_HIDE);
  }
  if (message == WM_TIMER) {
    KillTimer(dialog, 1);
    EndDialog(dialog, IDOK);
    return TRUE;
  }
  return FALSE;
}

std::vector<bool> VisibilityOf(const win95::Screen& screen, const std::string& caption) {
  std::vector<bool> changes;
  for (const win95::VisibilityRecord& change : screen.visibility()) {
    if (change.caption == caption) changes.push_back(change.visible);
  }
  return changes;
}

TEST(Win95Desktop, TheTaskbarAsksAnApplicationWindowThatAppearsForItsText) {
  testpc::LauncherPc home;
  g_textRequests = 0;
  testpc::RunInLauncherProcess(home.pc, home.launcherPath, [] {
    DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_INSTALL), nullptr, ShyDlgProc, 0);
  });
  EXPECT_EQ(1, g_textRequests);
  EXPECT_EQ((std::vector<bool>{true, false}), VisibilityOf(home.pc.screen(), testpc::kMainDialogCaption))
      << "shown by the modal loop, hidden again when the taskbar asked for its text";
}

TEST(Win95Desktop, AnOwnedWindowHasNoTaskbarButton) {
  testpc::LauncherPc home;
  g_textRequests = 0;
  testpc::RunInLauncherProcess(home.pc, home.launcherPath, [] {
    const HWND owner = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_INSTALL), nullptr,
                                          nullptr, 0);
    DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_WELCOME), owner, ShyDlgProc, 0);
    DestroyWindow(owner);
  });
  EXPECT_EQ(0, g_textRequests);
  EXPECT_EQ((std::vector<bool>{true, false}), VisibilityOf(home.pc.screen(), testpc::kWelcomeCaption))
      << "shown by the modal loop, hidden when it ended";
}

TEST(Win95Desktop, AnotherProgramsWindowIsSeenButNotTouched) {
  testpc::LauncherPc home;
  testpc::RunInLauncherProcess(home.pc, home.launcherPath, [&home] {
    const HWND setup = home.pc.desktop().OpenForeignWindow(testpc::kSetupWindowTitle, "SetupWindow");
    EXPECT_EQ(setup, FindWindowA(nullptr, testpc::kSetupWindowTitle));
    EXPECT_EQ(setup, FindWindowA("SetupWindow", nullptr));
    char text[32] = {};
    EXPECT_EQ(13, GetWindowTextA(setup, text, sizeof(text)));
    EXPECT_STREQ(testpc::kSetupWindowTitle, text);
    EXPECT_FALSE(DestroyWindow(setup));
    EXPECT_EQ(DWORD{ERROR_ACCESS_DENIED}, GetLastError());
    home.pc.desktop().CloseForeignWindow(setup);
    EXPECT_EQ(nullptr, FindWindowA(nullptr, testpc::kSetupWindowTitle));
    EXPECT_THROW(home.pc.desktop().CloseForeignWindow(setup), std::invalid_argument);
  });
}

int g_messagesAfterTheRun = 0;
bool g_runOver = false;

// A control's procedure in front of its own (kept in GWLP_USERDATA), counting
// what comes once the run is over.
LRESULT CALLBACK CountingAfterTheRunProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (g_runOver) ++g_messagesAfterTheRun;
  const auto own = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_USERDATA));
  return CallWindowProcA(own, window, message, wParam, lParam);
}

// The process ends with its dialogs up, one over the other: activation goes to
// neither, and so the focus to none of the lower one's controls, as no code of
// the process runs any more.
TEST(Win95Desktop, AProcessThatEndsHandsActivationToNoneOfItsWindows) {
  testpc::LauncherPc home;
  g_messagesAfterTheRun = 0;
  g_runOver = false;
  HWND upper = nullptr;
  testpc::RunInLauncherProcess(home.pc, home.launcherPath, [&upper] {
    const HINSTANCE module = GetModuleHandleA(nullptr);
    const HWND lower = CreateDialogParamA(module, MAKEINTRESOURCEA(IDD_WELCOME), nullptr, nullptr, 0);
    ShowWindow(lower, SW_SHOW);
    for (HWND control = GetWindow(lower, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
      SetWindowLongPtrA(control, GWLP_USERDATA, GetWindowLongPtrA(control, GWLP_WNDPROC));
      SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountingAfterTheRunProc));
    }
    upper = CreateDialogParamA(module, MAKEINTRESOURCEA(IDD_WELCOME), nullptr, nullptr, 0);
    ShowWindow(upper, SW_SHOW);
    g_runOver = true;
  });
  EXPECT_FALSE(IsWindow(upper));
  EXPECT_EQ(nullptr, GetActiveWindow());
  EXPECT_EQ(nullptr, GetFocus());
  EXPECT_EQ(0, g_messagesAfterTheRun);
}

TEST(Win95Desktop, GdiCallsAreRecordedAndASecondDeleteFails) {
  testpc::LauncherPc home;
  HPALETTE palette = nullptr;
  HDC dc = nullptr;
  testpc::RunInLauncherProcess(home.pc, home.launcherPath, [&] {
    LOGPALETTE logical{0x300, 1, {{1, 2, 3, 0}}};
    palette = CreatePalette(&logical);
    const HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_INSTALL), nullptr,
                                           nullptr, 0);
    PAINTSTRUCT paint;
    dc = BeginPaint(dialog, &paint);
    EXPECT_NE(nullptr, SelectPalette(dc, palette, FALSE));
    EXPECT_EQ(1u, RealizePalette(dc));
    EndPaint(dialog, &paint);
    EXPECT_EQ(nullptr, SelectPalette(dc, palette, FALSE)) << "the paint's DC is gone";
    EXPECT_TRUE(DeleteObject(palette));
    EXPECT_FALSE(DeleteObject(palette));
    DestroyWindow(dialog);
  });
  const std::vector<win95::GdiCall>& calls = home.pc.screen().gdiCalls();
  ASSERT_EQ(8u, calls.size());
  EXPECT_EQ(win95::GdiOp::kCreatePalette, calls[0].op);
  ASSERT_EQ(1u, calls[0].entries.size());
  EXPECT_EQ(2, calls[0].entries[0].peGreen);
  EXPECT_EQ(win95::GdiOp::kSelectPalette, calls[2].op);
  EXPECT_EQ(dc, calls[2].dc);
  EXPECT_EQ(palette, calls[2].object);
  EXPECT_FALSE(calls[5].succeeded);
  EXPECT_TRUE(calls[6].succeeded);
  EXPECT_EQ(win95::GdiOp::kDeleteObject, calls[7].op);
  EXPECT_FALSE(calls[7].succeeded);
}

// A window's text is recorded as it appears and whenever it changes while
// shown, never while hidden; a password box's only as its mask.
TEST(Win95Desktop, TheTextsWindowsShowAreRecordedAPasswordMasked) {
  testpc::LauncherPc home;
  HWND dialog = nullptr;
  testpc::RunInLauncherProcess(home.pc, home.launcherPath, [&] {
    dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_CONNECT), nullptr, nullptr, 0);
    SetWindowTextA(dialog, "while hidden");
    SetDlgItemTextA(dialog, IDC_USER_NAME, "pat");
    ShowWindow(dialog, SW_SHOW);
    SetDlgItemTextA(dialog, IDC_PASSWORD, "secret");
    SetWindowTextA(dialog, "shown");
    ShowWindow(GetDlgItem(dialog, IDC_USER_NAME), SW_HIDE);
    SetDlgItemTextA(dialog, IDC_USER_NAME, "hidden again");
    DestroyWindow(dialog);
  });
  std::vector<std::string> dialogTexts;
  std::vector<std::string> all;
  for (const win95::WindowTextRecord& record : home.pc.screen().windowTexts()) {
    if (record.window == dialog) dialogTexts.push_back(record.text);
    all.push_back(record.text);
  }
  EXPECT_EQ((std::vector<std::string>{"while hidden", "shown"}), dialogTexts);
  const auto count = [&all](const std::string& text) { return std::count(all.begin(), all.end(), text); };
  EXPECT_EQ(1, count("pat"));
  EXPECT_EQ(1, count("******"));
  EXPECT_EQ(0, count("secret"));
  EXPECT_EQ(0, count("hidden again"));
}

}  // namespace
