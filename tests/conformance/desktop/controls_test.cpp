// The controls of a dialog and the messages the launcher sends them: combo
// box lists, progress bars, edit boxes.
#include "desktop_fixture.h"

#include <commctrl.h>

#include <string>

#include "desktop_ids.h"
#include "dialog_probe.h"

namespace {

class ControlsTest : public DesktopTest {
 protected:
  ControlsTest()
      : dialog_(CreateDialogParamA(Module(), MAKEINTRESOURCEA(IDD_CONTROLS), nullptr, ProbeDialogProc, 0)) {}
  ~ControlsTest() override { DestroyWindow(dialog_); }

  HWND Control(int id) const { return GetDlgItem(dialog_, id); }

  HWND dialog_;
};

LRESULT Send(HWND control, UINT message, WPARAM wParam, const char* text) {
  return SendMessageA(control, message, wParam, reinterpret_cast<LPARAM>(text));
}

std::string TextOf(HWND window) {
  char text[64] = {};
  GetWindowTextA(window, text, sizeof(text));
  return text;
}

TEST_F(ControlsTest, AComboBoxListKeepsItsOrderAndFindsByPrefixIgnoringCase) {
  const HWND combo = Control(IDC_COMBO);
  ASSERT_NE(nullptr, combo);
  EXPECT_EQ(0, SendMessageA(combo, CB_GETCOUNT, 0, 0));
  EXPECT_EQ(CB_ERR, SendMessageA(combo, CB_GETCURSEL, 0, 0));
  EXPECT_EQ(0, Send(combo, CB_ADDSTRING, 0, "My Provider"));
  EXPECT_EQ(1, Send(combo, CB_ADDSTRING, 0, "psinet dial-up"));
  EXPECT_EQ(2, Send(combo, CB_ADDSTRING, 0, "PSINet Interramp"));
  EXPECT_EQ(3, SendMessageA(combo, CB_GETCOUNT, 0, 0));

  const struct {
    UINT message;
    WPARAM start;
    const char* text;
    LRESULT found;
  } searches[] = {
      {CB_FINDSTRING, static_cast<WPARAM>(-1), "PSINet", 1},
      {CB_FINDSTRING, 1, "PSINet", 2},
      {CB_FINDSTRING, 2, "PSINet", 1},
      {CB_FINDSTRING, static_cast<WPARAM>(-1), "Local", CB_ERR},
      {CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), "psinet interramp", 2},
      {CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), "PSINet", CB_ERR},
  };
  for (const auto& search : searches) {
    SCOPED_TRACE(std::string(search.text) + " after " + std::to_string(static_cast<intptr_t>(search.start)));
    EXPECT_EQ(search.found, Send(combo, search.message, search.start, search.text));
  }

  EXPECT_EQ(2, SendMessageA(combo, CB_SETCURSEL, 2, 0));
  EXPECT_EQ(2, SendMessageA(combo, CB_GETCURSEL, 0, 0));
  EXPECT_EQ("PSINet Interramp", TextOf(combo)) << "a drop-down list shows its selected item";
  char item[32];
  EXPECT_EQ(14, SendMessageA(combo, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(item)));
  EXPECT_STREQ("psinet dial-up", item);
  EXPECT_EQ(CB_ERR, SendMessageA(combo, CB_GETLBTEXT, 3, reinterpret_cast<LPARAM>(item)));
  EXPECT_EQ(CB_ERR, SendMessageA(combo, CB_SETCURSEL, 5, 0));
  EXPECT_EQ(2, SendMessageA(combo, CB_GETCURSEL, 0, 0)) << "an index past the list leaves the selection";
  EXPECT_EQ(CB_ERR, SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0));
  EXPECT_EQ(CB_ERR, SendMessageA(combo, CB_GETCURSEL, 0, 0)) << "-1 clears it";
  EXPECT_EQ("", TextOf(combo));

  SendMessageA(combo, CB_SETCURSEL, 0, 0);
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  EXPECT_EQ(0, SendMessageA(combo, CB_GETCOUNT, 0, 0));
  EXPECT_EQ(CB_ERR, SendMessageA(combo, CB_GETCURSEL, 0, 0));
  EXPECT_EQ("", TextOf(combo));
}

TEST_F(ControlsTest, AProgressBarAnswersWithWhatItHadBefore) {
  const HWND bar = Control(IDC_PROGRESS);
  ASSERT_NE(nullptr, bar);
  EXPECT_EQ(MAKELONG(0, 100), SendMessageA(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 5)));
  EXPECT_EQ(MAKELONG(0, 5), SendMessageA(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 5)));
  EXPECT_EQ(10, SendMessageA(bar, PBM_SETSTEP, 1, 0));
  EXPECT_EQ(0, SendMessageA(bar, PBM_SETPOS, 1, 0));
  EXPECT_EQ(1, SendMessageA(bar, PBM_STEPIT, 0, 0));
  EXPECT_EQ(2, SendMessageA(bar, PBM_STEPIT, 0, 0));
  EXPECT_EQ(3, SendMessageA(bar, PBM_SETPOS, 9, 0));
  EXPECT_EQ(5, SendMessageA(bar, PBM_SETPOS, 5, 0)) << "a position past the range is held at its end";
  EXPECT_EQ(5, SendMessageA(bar, PBM_STEPIT, 0, 0));
  EXPECT_EQ(1, SendMessageA(bar, PBM_GETPOS, 0, 0)) << "a step past the end starts over";
}

TEST_F(ControlsTest, AnEditBoxHoldsItsTextAndTellsOfChanges) {
  int changes = 0;
  DialogProbe probe;
  probe.handle = [&](HWND, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
    if (message == WM_COMMAND && LOWORD(wParam) == IDC_EDIT && HIWORD(wParam) == EN_CHANGE) ++changes;
    return FALSE;
  };
  const HWND dialog = CreateDialogParamA(Module(), MAKEINTRESOURCEA(IDD_CONTROLS), nullptr, ProbeDialogProc, AsParam(probe));
  const HWND edit = GetDlgItem(dialog, IDC_EDIT);
  SetWindowTextA(edit, "plaxuser");
  EXPECT_EQ("plaxuser", TextOf(edit));
  EXPECT_EQ(1, changes);
  SendMessageA(edit, EM_SETSEL, 0, -1);
  SendMessageA(edit, WM_CHAR, 'x', 0);
  EXPECT_EQ("x", TextOf(edit)) << "a typed character replaces the selection";
  EXPECT_EQ(2, changes);
  DestroyWindow(dialog);
}

}  // namespace
