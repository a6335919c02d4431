// The active window and the last active popup: SetForegroundWindow brings a
// window to the front as the active one, and an owner remembers which of the
// windows it owns was active last (GetLastActivePopup), which is the window
// to bring to the front for it.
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

}  // namespace
