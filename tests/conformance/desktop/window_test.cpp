// Windows themselves: text through the window procedure, subclassing,
// parents and owners, FindWindowA, visibility and enabling, and the order in
// which DestroyWindow takes a window apart.
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "desktop_fixture.h"
#include "desktop_ids.h"
#include "dialog_probe.h"

namespace {

using WindowTest = DesktopTest;

// What a recording subclass saw: the window's name and the message.
struct Seen {
  std::string window;
  UINT message;
  bool operator==(const Seen& other) const { return window == other.window && message == other.message; }
};

void PrintTo(const Seen& seen, std::ostream* out) { *out << seen.window << ":0x" << std::hex << seen.message; }

std::vector<Seen>* g_seen = nullptr;

struct Recorded {
  WNDPROC original;
  std::string name;
};

LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<Recorded*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (g_seen) g_seen->push_back(Seen{self->name, message});
  const LRESULT result = CallWindowProcA(self->original, window, message, wParam, lParam);
  if (message == WM_NCDESTROY) delete self;
  return result;
}

// Subclasses `window`, recording each message it gets, then passes it on.
void Record(HWND window, const std::string& name) {
  auto* recorded = new Recorded{nullptr, name};
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(recorded));
  recorded->original = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordingProc)));
}

LRESULT CALLBACK AnswerSeventySeven(HWND, UINT, WPARAM, LPARAM) { return 77; }

std::vector<Seen> Only(const std::vector<Seen>& seen, std::vector<UINT> messages) {
  std::vector<Seen> kept;
  for (const Seen& s : seen) {
    for (UINT message : messages) {
      if (s.message == message) kept.push_back(s);
    }
  }
  return kept;
}

HWND Dialog(HINSTANCE module, int templateId, HWND owner = nullptr) {
  return CreateDialogParamA(module, MAKEINTRESOURCEA(templateId), owner, ProbeDialogProc, 0);
}

TEST_F(WindowTest, TextGoesThroughTheWindowProcedure) {
  const HWND dialog = Dialog(Module(), IDD_PLAIN);
  std::vector<Seen> seen;
  g_seen = &seen;
  Record(dialog, "dialog");

  EXPECT_TRUE(SetWindowTextA(dialog, "Plaxium Installation"));
  char text[8];
  std::memset(text, '#', sizeof(text));
  EXPECT_EQ(4, GetWindowTextA(dialog, text, 5));
  EXPECT_STREQ("Plax", text);
  EXPECT_EQ('#', text[5]);
  EXPECT_EQ(20, GetWindowTextLengthA(dialog));
  EXPECT_EQ((std::vector<Seen>{{"dialog", WM_SETTEXT}, {"dialog", WM_GETTEXT}, {"dialog", WM_GETTEXTLENGTH}}),
            Only(seen, {WM_SETTEXT, WM_GETTEXT, WM_GETTEXTLENGTH}));

  std::memset(text, '#', sizeof(text));
  EXPECT_EQ(4, SendMessageA(dialog, WM_GETTEXT, 5, reinterpret_cast<LPARAM>(text)));
  EXPECT_STREQ("Plax", text);
  g_seen = nullptr;
  DestroyWindow(dialog);
}

TEST_F(WindowTest, ASubclassGetsThePreviousProcedureBack) {
  const HWND dialog = Dialog(Module(), IDD_PLAIN);
  const LONG_PTR original = GetWindowLongPtrA(dialog, GWLP_WNDPROC);
  ASSERT_NE(0, original);
  const WNDPROC replacement = AnswerSeventySeven;
  EXPECT_EQ(original, SetWindowLongPtrA(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(replacement)));
  EXPECT_EQ(77, SendMessageA(dialog, WM_USER + 5, 0, 0));
  EXPECT_EQ(reinterpret_cast<LONG_PTR>(replacement), SetWindowLongPtrA(dialog, GWLP_WNDPROC, original));
  EXPECT_EQ(0, SendMessageA(dialog, WM_USER + 5, 0, 0));
  DestroyWindow(dialog);
}

TEST_F(WindowTest, PopupsHaveOwnersAndControlsParents) {
  const HWND owner = Dialog(Module(), IDD_PLAIN);
  const HWND owned = Dialog(Module(), IDD_CONTROLS, GetDlgItem(owner, IDC_GO));
  EXPECT_EQ(owner, GetWindow(owned, GW_OWNER)) << "a control passed as owner gives way to its top-level window";
  EXPECT_EQ(owner, GetParent(owned)) << "a popup's parent is its owner";
  EXPECT_EQ(nullptr, GetParent(owner));
  EXPECT_EQ(owned, GetParent(GetDlgItem(owned, IDOK)));
  EXPECT_TRUE(IsChild(owned, GetDlgItem(owned, IDOK)));
  EXPECT_FALSE(IsChild(owner, owned));
  DestroyWindow(owner);
  EXPECT_FALSE(IsWindow(owned)) << "destroying an owner destroys what it owns";
}

TEST_F(WindowTest, FindWindowSeesTopLevelWindowsByCaptionAndClassIgnoringCase) {
  const HWND dialog = Dialog(Module(), IDD_CONTROLS);
  ASSERT_FALSE(IsWindowVisible(dialog));
  EXPECT_EQ(dialog, FindWindowA(nullptr, "Conformance Controls")) << "hidden windows count";
  EXPECT_EQ(dialog, FindWindowA(nullptr, "conformance CONTROLS"));
  EXPECT_EQ(dialog, FindWindowA("#32770", "Conformance Controls"));
  EXPECT_EQ(nullptr, FindWindowA("Button", "Conformance Controls"));
  EXPECT_EQ(nullptr, FindWindowA(nullptr, "Tick me")) << "controls are not top-level windows";
  EXPECT_EQ(nullptr, FindWindowA(nullptr, "Conformance"));
  DestroyWindow(dialog);
  EXPECT_EQ(nullptr, FindWindowA(nullptr, "Conformance Controls"));
}

TEST_F(WindowTest, AWindowBelongsToTheThreadAndProcessThatMadeIt) {
  const HWND dialog = Dialog(Module(), IDD_PLAIN);
  DWORD processId = 0;
  EXPECT_EQ(GetCurrentThreadId(), GetWindowThreadProcessId(dialog, &processId));
  EXPECT_EQ(GetCurrentProcessId(), processId);
  EXPECT_EQ(GetCurrentThreadId(), GetWindowThreadProcessId(dialog, nullptr));
  DestroyWindow(dialog);

  processId = 77;
  SetLastError(0xdeadbeef);
  EXPECT_EQ(0u, GetWindowThreadProcessId(dialog, &processId)) << "a window that is gone";
  EXPECT_EQ(DWORD{ERROR_INVALID_WINDOW_HANDLE}, GetLastError());
  EXPECT_EQ(77u, processId) << "the process id is left alone";
}

TEST_F(WindowTest, ShowAndEnableAnswerWithTheStateBefore) {
  const HWND dialog = Dialog(Module(), IDD_PLAIN);
  const HWND go = GetDlgItem(dialog, IDC_GO);
  EXPECT_FALSE(ShowWindow(dialog, SW_SHOW));
  EXPECT_TRUE(ShowWindow(dialog, SW_SHOW));
  EXPECT_TRUE(IsWindowVisible(go));
  EXPECT_TRUE(ShowWindow(dialog, SW_HIDE));
  EXPECT_FALSE(IsWindowVisible(go)) << "a control is visible only with its dialog";
  EXPECT_TRUE(GetWindowLongPtrA(go, GWL_STYLE) & WS_VISIBLE);

  EXPECT_FALSE(EnableWindow(go, FALSE));
  EXPECT_TRUE(EnableWindow(go, FALSE));
  EXPECT_FALSE(IsWindowEnabled(go));
  EXPECT_TRUE(EnableWindow(go, TRUE));
  EXPECT_TRUE(IsWindowEnabled(go));
  DestroyWindow(dialog);
}

TEST_F(WindowTest, UpdateWindowPaintsAtOnceWhatNeedsIt) {
  const HWND dialog = Dialog(Module(), IDD_PLAIN);
  Record(dialog, "dialog");
  Record(GetDlgItem(dialog, IDC_GO), "go");
  ShowWindow(dialog, SW_SHOW);
  std::vector<Seen> seen;
  g_seen = &seen;
  EXPECT_TRUE(UpdateWindow(dialog));
  const std::vector<Seen> first = Only(seen, {WM_PAINT});
  EXPECT_TRUE(UpdateWindow(dialog));
  const std::vector<Seen> both = Only(seen, {WM_PAINT});
  g_seen = nullptr;
  EXPECT_EQ((std::vector<Seen>{{"dialog", WM_PAINT}, {"go", WM_PAINT}}), first) << "the window, then its controls";
  EXPECT_EQ(first, both) << "nothing is left to paint";
  DestroyWindow(dialog);
}

TEST_F(WindowTest, MoveWindowPlacesTheWindowWhereGetWindowRectFindsIt) {
  const HWND dialog = Dialog(Module(), IDD_PLAIN);
  const HWND go = GetDlgItem(dialog, IDC_GO);
  RECT dialogBefore;
  RECT before;
  GetWindowRect(dialog, &dialogBefore);
  GetWindowRect(go, &before);
  ASSERT_TRUE(MoveWindow(dialog, 30, 40, 300, 200, FALSE));
  RECT moved;
  ASSERT_TRUE(GetWindowRect(dialog, &moved));
  EXPECT_EQ(30, moved.left);
  EXPECT_EQ(40, moved.top);
  EXPECT_EQ(330, moved.right);
  EXPECT_EQ(240, moved.bottom);
  RECT control;
  GetWindowRect(go, &control);
  EXPECT_EQ(before.right - before.left, control.right - control.left) << "a control keeps its size";
  EXPECT_EQ(30 - dialogBefore.left, control.left - before.left) << "and moves with its dialog";
  EXPECT_EQ(40 - dialogBefore.top, control.top - before.top);
  DestroyWindow(dialog);
}

TEST_F(WindowTest, DestroyTakesOwnedWindowsFirstThenParentsBeforeChildren) {
  const HWND owner = Dialog(Module(), IDD_PLAIN);
  const HWND owned = Dialog(Module(), IDD_CANCEL_DEFAULT, owner);
  std::vector<Seen> seen;
  g_seen = &seen;
  Record(owner, "owner");
  Record(GetDlgItem(owner, IDC_GO), "go");
  Record(GetDlgItem(owner, IDCANCEL), "cancel");
  Record(owned, "owned");

  EXPECT_TRUE(DestroyWindow(owner));
  g_seen = nullptr;
  const std::vector<Seen> expected = {
      {"owned", WM_DESTROY}, {"owned", WM_NCDESTROY}, {"owner", WM_DESTROY},    {"go", WM_DESTROY},
      {"cancel", WM_DESTROY}, {"go", WM_NCDESTROY},   {"cancel", WM_NCDESTROY}, {"owner", WM_NCDESTROY},
  };
  EXPECT_EQ(expected, Only(seen, {WM_DESTROY, WM_NCDESTROY}));
  EXPECT_FALSE(IsWindow(owner));
  EXPECT_FALSE(DestroyWindow(owner));
}

}  // namespace
