// Message boxes: the result of each button, the box as a window while it is
// up (its caption, its owner disabled), and its own modal loop that goes on
// dispatching the thread's messages.
#include <string>

#include "desktop_fixture.h"
#include "desktop_ids.h"
#include "dialog_probe.h"

namespace {

using MessageBoxTest = DesktopTest;

constexpr UINT_PTR kTick = 1;

TEST_F(MessageBoxTest, ReturnsTheButtonPressed) {
  const struct {
    UINT style;
    int button;
  } cases[] = {
      {MB_OK, IDOK},           {MB_OKCANCEL, IDOK},     {MB_OKCANCEL, IDCANCEL}, {MB_RETRYCANCEL, IDRETRY},
      {MB_RETRYCANCEL, IDCANCEL}, {MB_YESNO, IDYES},    {MB_YESNO, IDNO},
  };
  int number = 0;
  for (const auto& c : cases) {
    const std::string caption = "Conformance Box " + std::to_string(++number);
    SCOPED_TRACE(caption);
    AnswerMessageBox(caption, c.button);
    EXPECT_EQ(c.button, MessageBoxA(nullptr, "Press a button.", caption.c_str(), c.style | MB_ICONEXCLAMATION));
  }
}

// While the box is up its owner is disabled and the owner's timer still
// ticks; the box is a top-level window of the dialog class with its caption,
// "Error" when none was given.
TEST_F(MessageBoxTest, TheBoxIsAWindowOverItsDisabledOwner) {
  int ticks = 0;
  HWND box = nullptr;
  BOOL ownerEnabled = TRUE;
  HWND boxOwner = nullptr;
  DialogProbe probe;
  probe.handle = [&](HWND window, UINT message, WPARAM, LPARAM) -> INT_PTR {
    if (message != WM_TIMER) return FALSE;
    if (++ticks == 1) {
      box = FindWindowA("#32770", "Error");
      ownerEnabled = IsWindowEnabled(window);
      boxOwner = box ? GetWindow(box, GW_OWNER) : nullptr;
    }
    return TRUE;
  };
  const HWND owner = CreateDialogParamA(Module(), MAKEINTRESOURCEA(IDD_PLAIN), nullptr, ProbeDialogProc, AsParam(probe));
  ShowWindow(owner, SW_SHOW);
  SetTimer(owner, kTick, 50, nullptr);
  AnswerMessageBox("Error", IDOK, 500);

  EXPECT_EQ(IDOK, MessageBoxA(GetDlgItem(owner, IDC_GO), "Something failed.", nullptr, MB_OK));

  EXPECT_GE(ticks, 2);
  ASSERT_NE(nullptr, box);
  EXPECT_EQ(owner, boxOwner);
  EXPECT_FALSE(ownerEnabled);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_FALSE(IsWindow(box));
  EXPECT_EQ(nullptr, FindWindowA("#32770", "Error"));
  DestroyWindow(owner);
}

// A second box over the same owner comes while the first is up, and the first
// is answered before it: the first box's end enables the owner it disabled,
// while the second is still up; the second, which found the owner disabled,
// leaves it so.
TEST_F(MessageBoxTest, TheFirstOfTwoBoxesEnablesTheOwnerAsItEnds) {
  constexpr UINT_PTR kSecondBox = 2;
  BOOL enabledUnderSecond = FALSE;
  bool secondSeenAlone = false;
  DialogProbe probe;
  probe.handle = [&](HWND window, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
    if (message != WM_TIMER) return FALSE;
    if (wParam == kSecondBox) {
      KillTimer(window, kSecondBox);
      SetTimer(window, kTick, 20, nullptr);
      MessageBoxA(window, "The second box.", "Conformance Second Box", MB_OK);
      return TRUE;
    }
    const HWND first = FindWindowA("#32770", "Conformance First Box");
    const HWND second = FindWindowA("#32770", "Conformance Second Box");
    if (second && IsWindowVisible(second) && !(first && IsWindowVisible(first)) && !secondSeenAlone) {
      secondSeenAlone = true;
      enabledUnderSecond = IsWindowEnabled(window);
    }
    return TRUE;
  };
  const HWND owner =
      CreateDialogParamA(Module(), MAKEINTRESOURCEA(IDD_PLAIN), nullptr, ProbeDialogProc, AsParam(probe));
  ShowWindow(owner, SW_SHOW);
  SetTimer(owner, kSecondBox, 100, nullptr);
  AnswerMessageBox("Conformance First Box", IDOK, 300);
  AnswerMessageBox("Conformance Second Box", IDOK, 600);

  EXPECT_EQ(IDOK, MessageBoxA(owner, "The first box.", "Conformance First Box", MB_OK));

  EXPECT_TRUE(secondSeenAlone);
  EXPECT_TRUE(enabledUnderSecond);
  EXPECT_TRUE(IsWindowEnabled(owner));
  KillTimer(owner, kTick);
  DestroyWindow(owner);
}

}  // namespace
