// The active window and the last active popup: SetForegroundWindow brings a
// window to the front as the active one, and an owner remembers which of the
// windows it owns was active last (GetLastActivePopup), which is the window
// to bring to the front for it. The active window that is hidden or destroyed
// hands activation on, and a dialog activated again gets its focus back.
#include "desktop_fixture.h"
#include "desktop_ids.h"
#include "dialog_probe.h"

namespace {

using ActivationTest = DesktopTest;

HWND Dialog(HINSTANCE module, int templateId, HWND owner = nullptr) {
  return CreateDialogParamA(module, MAKEINTRESOURCEA(templateId), owner, ProbeDialogProc, 0);
}

TEST_F(ActivationTest, TheLastActivePopupIsTheOwnedWindowThatWasActiveLast) {
  const HWND owner = Dialog(Module(), IDD_PLAIN);
  EXPECT_EQ(owner, GetLastActivePopup(owner)) << "an owner of nothing answers for itself";
  const HWND popup = Dialog(Module(), IDD_CONTROLS, owner);
  EXPECT_EQ(owner, GetLastActivePopup(owner)) << "a popup that was never active does not count";

  ShowWindow(popup, SW_SHOW);
  EXPECT_EQ(popup, GetActiveWindow());
  EXPECT_EQ(popup, GetLastActivePopup(owner)) << "the owner is still hidden";

  ShowWindow(owner, SW_SHOW);
  EXPECT_TRUE(SetForegroundWindow(owner));
  EXPECT_EQ(owner, GetActiveWindow());
  EXPECT_EQ(owner, GetLastActivePopup(owner)) << "the owner itself was active last";
  EXPECT_TRUE(SetForegroundWindow(popup));
  EXPECT_EQ(popup, GetActiveWindow());
  EXPECT_EQ(popup, GetLastActivePopup(owner));

  const HWND other = Dialog(Module(), IDD_PLAIN);
  EXPECT_TRUE(SetForegroundWindow(other));
  EXPECT_EQ(other, GetActiveWindow());
  EXPECT_EQ(popup, GetLastActivePopup(owner)) << "another window's activation leaves the owner's popup alone";
  ShowWindow(owner, SW_HIDE);
  EXPECT_EQ(popup, GetLastActivePopup(owner));
  EXPECT_TRUE(IsWindowVisible(popup)) << "hiding the owner leaves its popup shown";

  DestroyWindow(popup);
  EXPECT_EQ(owner, GetLastActivePopup(owner)) << "a popup that is gone does not count";
  DestroyWindow(owner);
  DestroyWindow(other);
}

// The launcher asks for a window it found a moment ago, which may have gone
// meanwhile: the handle comes back as it was given.
TEST_F(ActivationTest, AWindowThatIsGoneAnswersForItself) {
  const HWND gone = Dialog(Module(), IDD_PLAIN);
  DestroyWindow(gone);
  EXPECT_EQ(gone, GetLastActivePopup(gone));
  EXPECT_FALSE(IsWindowVisible(gone));
}

constexpr UINT_PTR kEnd = 1;
constexpr UINT kEndMs = 20;

// A dialog that is shown with the focus on its control IDC_OTHER (not its
// first tab stop), and counts the Cancel commands it gets.
struct CountingDialog {
  DialogProbe probe;
  int cancels = 0;
  HWND window = nullptr;

  CountingDialog(HINSTANCE module, HWND owner = nullptr) {
    probe.handle = [this](HWND, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
      if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) ++cancels;
      return message == WM_COMMAND;
    };
    window = CreateDialogParamA(module, MAKEINTRESOURCEA(IDD_CONTROLS), owner, ProbeDialogProc, AsParam(probe));
    ShowWindow(window, SW_SHOW);
    SetFocus(GetDlgItem(window, IDC_OTHER));
  }
  ~CountingDialog() { DestroyWindow(window); }
  HWND Other() const { return GetDlgItem(window, IDC_OTHER); }
};

// Escape as the keyboard delivers it: to the focus, or as a system key to the
// active window when nothing has the focus; then the thread's messages are
// dispatched, through the dialog manager of `dialog`.
void PressEscape(HWND dialog) {
  const HWND focus = GetFocus();
  const HWND target = focus ? focus : GetActiveWindow();
  if (target) PostMessageA(target, focus ? WM_KEYDOWN : WM_SYSKEYDOWN, VK_ESCAPE, 0);
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (!IsDialogMessageA(dialog, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
}

// A message box comes and goes over a dialog, owned by it or by nobody: the
// dialog is active again afterwards, with the focus back on the control that
// had it, so that Escape reaches the dialog.
TEST_F(ActivationTest, AfterAMessageBoxTheDialogUnderItIsActiveWithItsFocusBack) {
  for (const bool owned : {true, false}) {
    SCOPED_TRACE(owned ? "a box owned by the dialog" : "a box without an owner");
    CountingDialog dialog(Module());
    const std::string caption = owned ? "Conformance Owned Box" : "Conformance Unowned Box";
    AnswerMessageBox(caption, IDOK);
    EXPECT_EQ(IDOK, MessageBoxA(owned ? dialog.window : nullptr, "Press OK.", caption.c_str(), MB_OK));

    EXPECT_EQ(dialog.window, GetActiveWindow());
    EXPECT_EQ(dialog.Other(), GetFocus());
    PressEscape(dialog.window);
    EXPECT_EQ(1, dialog.cancels);
  }
}

// A modal dialog ends: its owner, enabled again, is the active window, with
// its focus where it was.
TEST_F(ActivationTest, AfterAModalDialogItsOwnerIsActiveWithItsFocusBack) {
  CountingDialog owner(Module());
  DialogProbe ending;
  ending.handle = [](HWND window, UINT message, WPARAM, LPARAM) -> INT_PTR {
    if (message == WM_INITDIALOG) SetTimer(window, kEnd, kEndMs, nullptr);
    if (message == WM_TIMER) EndDialog(window, IDOK);
    return message == WM_TIMER;
  };
  EXPECT_EQ(IDOK,
            DialogBoxParamA(Module(), MAKEINTRESOURCEA(IDD_PLAIN), owner.window, ProbeDialogProc, AsParam(ending)));

  EXPECT_TRUE(IsWindowEnabled(owner.window));
  EXPECT_EQ(owner.window, GetActiveWindow());
  EXPECT_EQ(owner.Other(), GetFocus());
  PressEscape(owner.window);
  EXPECT_EQ(1, owner.cancels);
}

// The active window hidden or destroyed hands activation to its owner when
// that can take it, else to the next window down that is visible and enabled.
TEST_F(ActivationTest, TheWindowThatGoesHandsActivationOn) {
  enum class Goes { kHidden, kDestroyed };
  for (const Goes goes : {Goes::kHidden, Goes::kDestroyed}) {
    SCOPED_TRACE(goes == Goes::kHidden ? "hidden" : "destroyed");
    const auto leave = [goes](HWND window) {
      if (goes == Goes::kHidden) {
        ShowWindow(window, SW_HIDE);
      } else {
        DestroyWindow(window);
      }
    };
    CountingDialog bottom(Module());
    CountingDialog disabled(Module());
    CountingDialog hidden(Module());
    EnableWindow(disabled.window, FALSE);
    ShowWindow(hidden.window, SW_HIDE);

    CountingDialog owner(Module());
    const HWND owned = Dialog(Module(), IDD_PLAIN, owner.window);
    ShowWindow(owned, SW_SHOW);
    ASSERT_EQ(owned, GetActiveWindow());
    leave(owned);
    EXPECT_EQ(owner.window, GetActiveWindow()) << "the owner";
    EXPECT_EQ(owner.Other(), GetFocus());

    const HWND overDisabledOwner = Dialog(Module(), IDD_PLAIN, disabled.window);
    ShowWindow(overDisabledOwner, SW_SHOW);
    leave(overDisabledOwner);
    EXPECT_EQ(owner.window, GetActiveWindow()) << "a disabled owner cannot take it";

    leave(owner.window);
    EXPECT_EQ(bottom.window, GetActiveWindow()) << "past the disabled and the hidden window";
    EXPECT_EQ(bottom.Other(), GetFocus());

    leave(bottom.window);
    EXPECT_EQ(nullptr, GetActiveWindow()) << "no window can take it";
    EXPECT_EQ(nullptr, GetFocus());
    if (goes == Goes::kDestroyed) {
      owner.window = nullptr;
      bottom.window = nullptr;
    } else {
      DestroyWindow(owned);
      DestroyWindow(overDisabledOwner);
    }
  }
}

// The window that goes need not be at the top: when none below it can take
// activation, a window above it does.
TEST_F(ActivationTest, AWindowAboveTakesActivationWhenNoneBelowCan) {
  CountingDialog lower(Module());
  CountingDialog upper(Module());
  ASSERT_TRUE(SetForegroundWindow(lower.window));
  ASSERT_EQ(lower.window, GetActiveWindow());
  ShowWindow(lower.window, SW_HIDE);
  EXPECT_EQ(upper.window, GetActiveWindow());
  EXPECT_EQ(upper.Other(), GetFocus());
}

}  // namespace
