// The controls of a dialog and the messages the launcher sends them: combo
// box lists, progress bars, edit boxes and password boxes, and the focus that
// a disabled control cannot take.
#include "desktop_fixture.h"

#include <commctrl.h>

#include <string>
#include <vector>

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

// What the dialog was told by control `id`: the notification codes in order.
struct Notifications {
  int id = 0;
  std::vector<WORD> codes;
  size_t Count(WORD code) const {
    size_t count = 0;
    for (WORD seen : codes) count += seen == code ? 1 : 0;
    return count;
  }
};

// A dialog of IDD_CONTROLS that records what control `id` tells it.
class NotifiedTest : public ControlsTest {
 protected:
  HWND Notifying(int id) {
    notified_.id = id;
    probe_.handle = [this](HWND, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
      if (message == WM_COMMAND && LOWORD(wParam) == notified_.id) notified_.codes.push_back(HIWORD(wParam));
      return FALSE;
    };
    notifying_ = CreateDialogParamA(Module(), MAKEINTRESOURCEA(IDD_CONTROLS), nullptr, ProbeDialogProc, AsParam(probe_));
    return GetDlgItem(notifying_, id);
  }
  ~NotifiedTest() override { DestroyWindow(notifying_); }

  Notifications notified_;

 private:
  DialogProbe probe_;
  HWND notifying_ = nullptr;
};

TEST_F(NotifiedTest, ADropDownListShowsOnlyASelectedItemAndTheProgramsSelectionTellsNobody) {
  const HWND combo = Notifying(IDC_COMBO);
  ASSERT_NE(nullptr, combo);
  EXPECT_EQ(CB_ERR, Send(combo, CB_FINDSTRING, static_cast<WPARAM>(-1), "PSINet")) << "an empty list";
  EXPECT_EQ(CB_ERR, SendMessageA(combo, CB_SETCURSEL, 0, 0));
  EXPECT_EQ(0, GetWindowTextLengthA(combo));
  Send(combo, CB_ADDSTRING, 0, "Work");
  Send(combo, CB_ADDSTRING, 0, "PSINet Interramp");

  const struct {
    const char* text;
    LRESULT found;
  } searches[] = {{"", CB_ERR}, {"psinet interramp and more", CB_ERR}, {"w", 0}, {"PSINET INTERRAMP", 1}};
  for (const auto& search : searches) {
    SCOPED_TRACE(std::string("\"") + search.text + "\"");
    EXPECT_EQ(search.found, Send(combo, CB_FINDSTRING, static_cast<WPARAM>(-1), search.text));
  }

  EXPECT_EQ(1, SendMessageA(combo, CB_SETCURSEL, 1, 0));
  EXPECT_EQ(16, GetWindowTextLengthA(combo)) << "the selected item's length";
  EXPECT_EQ("PSINet Interramp", TextOf(combo));
  EXPECT_EQ(CB_ERR, Send(combo, WM_SETTEXT, 0, "Work")) << "a drop-down list's text is its selection";
  EXPECT_EQ(1, SendMessageA(combo, CB_GETCURSEL, 0, 0));
  EXPECT_EQ("PSINet Interramp", TextOf(combo));
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  EXPECT_EQ(0, GetWindowTextLengthA(combo));
  EXPECT_EQ(0u, notified_.Count(CBN_SELCHANGE)) << "only the user's choice is told";
}

TEST_F(NotifiedTest, TheLimitHoldsWhatIsTypedButNotWhatTheProgramSets) {
  const HWND edit = Notifying(IDC_EDIT);
  ASSERT_NE(nullptr, edit);
  EXPECT_EQ(30000, SendMessageA(edit, EM_GETLIMITTEXT, 0, 0));
  EXPECT_EQ(0, SendMessageA(edit, EM_LIMITTEXT, 3, 0));
  EXPECT_EQ(3, SendMessageA(edit, EM_GETLIMITTEXT, 0, 0));

  EXPECT_TRUE(SetWindowTextA(edit, "abcdef"));
  EXPECT_EQ("abcdef", TextOf(edit));
  EXPECT_EQ(0u, notified_.Count(EN_MAXTEXT));
  SendMessageA(edit, EM_SETSEL, 6, 6);
  SendMessageA(edit, WM_CHAR, 'g', 0);
  EXPECT_EQ("abcdef", TextOf(edit)) << "nothing more can be typed into a text past the limit";
  EXPECT_EQ(1u, notified_.Count(EN_MAXTEXT));

  SendMessageA(edit, EM_SETSEL, 0, -1);
  for (char typed : std::string("wxyz")) SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(typed), 0);
  EXPECT_EQ("wxy", TextOf(edit)) << "the first key replaced the whole text";
  EXPECT_EQ(2u, notified_.Count(EN_MAXTEXT));
}

TEST_F(ControlsTest, APasswordBoxKeepsItsTextAndShowsAsterisks) {
  const HWND password = Control(IDC_PASSWORD);
  ASSERT_NE(nullptr, password);
  EXPECT_EQ('*', SendMessageA(password, EM_GETPASSWORDCHAR, 0, 0));
  EXPECT_EQ(0, SendMessageA(Control(IDC_EDIT), EM_GETPASSWORDCHAR, 0, 0));
  EXPECT_TRUE(SetWindowTextA(password, "s3cret"));
  EXPECT_EQ(6, GetWindowTextLengthA(password));
  EXPECT_EQ("s3cret", TextOf(password)) << "the program reads the text itself";
  SendMessageA(password, EM_SETSEL, 6, 6);
  SendMessageA(password, WM_CHAR, '!', 0);
  EXPECT_EQ("s3cret!", TextOf(password));
}

TEST_F(ControlsTest, ADisabledControlCannotTakeTheFocus) {
  ShowWindow(dialog_, SW_SHOW);
  const HWND edit = Control(IDC_EDIT);
  const HWND password = Control(IDC_PASSWORD);
  SetFocus(edit);
  ASSERT_EQ(edit, GetFocus());
  EXPECT_FALSE(EnableWindow(password, FALSE));
  EXPECT_EQ(nullptr, SetFocus(password));
  EXPECT_EQ(edit, GetFocus()) << "the focus stays where it was";
  EXPECT_TRUE(EnableWindow(password, TRUE));
  EXPECT_EQ(edit, SetFocus(password));
  EXPECT_EQ(password, GetFocus());
  EnableWindow(password, FALSE);
  EXPECT_EQ(nullptr, GetFocus()) << "disabling the focused control takes the focus away";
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
