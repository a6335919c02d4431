// The thread's message queue: which message comes first, what the filters
// take, WM_QUIT, registered messages and timers.
#include <algorithm>
#include <string>
#include <vector>

#include "desktop_fixture.h"
#include "desktop_ids.h"
#include "dialog_probe.h"

namespace {

using MessagesTest = DesktopTest;

constexpr UINT kPosted = WM_USER + 20;

void DispatchAll() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

HWND ShownDialog(HINSTANCE module) {
  const HWND dialog = CreateDialogParamA(module, MAKEINTRESOURCEA(IDD_PLAIN), nullptr, ProbeDialogProc, 0);
  ShowWindow(dialog, SW_SHOW);
  DispatchAll();
  return dialog;
}

TEST_F(MessagesTest, PostedMessagesComeFirstThenQuitThenPaintThenTimers) {
  const HWND dialog = ShownDialog(Module());
  SetTimer(dialog, 3, 10, nullptr);
  Sleep(50);
  InvalidateRect(dialog, nullptr, TRUE);
  PostQuitMessage(3);
  PostMessageA(dialog, kPosted, 0, 0);

  // Painting the dialog paints its controls too; each kind counts once.
  std::vector<UINT> order;
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (std::find(order.begin(), order.end(), msg.message) == order.end()) order.push_back(msg.message);
    if (msg.message == WM_QUIT) {
      EXPECT_EQ(3u, msg.wParam);
    }
    if (msg.message == WM_PAINT) DispatchMessageA(&msg);
    if (msg.message == WM_TIMER) break;
  }
  EXPECT_EQ((std::vector<UINT>{kPosted, WM_QUIT, WM_PAINT, WM_TIMER}), order);
  KillTimer(dialog, 3);
  DestroyWindow(dialog);
  DispatchAll();
}

TEST_F(MessagesTest, PeekWithoutRemoveLeavesTheMessage) {
  PostMessageA(nullptr, kPosted, 1, 2);
  MSG msg{};
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(kPosted, msg.message);
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(kPosted, msg.message);
  EXPECT_EQ(1u, msg.wParam);
  EXPECT_EQ(2, msg.lParam);
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, kPosted, kPosted, PM_REMOVE));
}

TEST_F(MessagesTest, AWindowFilterTakesItsChildrensMessagesButWmQuitComesWhateverTheFilter) {
  const HWND dialog = ShownDialog(Module());
  const HWND go = GetDlgItem(dialog, IDC_GO);
  PostMessageA(nullptr, kPosted, 0, 0);
  PostMessageA(go, kPosted + 1, 0, 0);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, dialog, 0, 0, PM_REMOVE));
  EXPECT_EQ(kPosted + 1, msg.message);
  EXPECT_EQ(go, msg.hwnd);
  EXPECT_FALSE(PeekMessageA(&msg, dialog, kPosted, kPosted, PM_REMOVE)) << "not the thread's message";

  PostQuitMessage(4);
  ASSERT_TRUE(PeekMessageA(&msg, dialog, kPosted, kPosted, PM_NOREMOVE));
  EXPECT_EQ(UINT{WM_QUIT}, msg.message);
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, kPosted, kPosted + 1, PM_REMOVE));
  EXPECT_EQ(kPosted, msg.message) << "posted messages come before WM_QUIT";
  EXPECT_FALSE(GetMessageA(&msg, nullptr, WM_USER, WM_USER)) << "GetMessage ends on WM_QUIT";
  EXPECT_EQ(UINT{WM_QUIT}, msg.message);
  EXPECT_EQ(4u, msg.wParam);
  DestroyWindow(dialog);
}

TEST_F(MessagesTest, MessagesPostedToADestroyedWindowGoWithIt) {
  const HWND dialog = ShownDialog(Module());
  PostMessageA(dialog, kPosted, 0, 0);
  PostMessageA(GetDlgItem(dialog, IDC_GO), kPosted, 0, 0);
  PostMessageA(nullptr, kPosted + 1, 0, 0);
  DestroyWindow(dialog);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, kPosted, kPosted + 1, PM_REMOVE));
  EXPECT_EQ(kPosted + 1, msg.message);
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, kPosted, kPosted + 1, PM_REMOVE));
  SetLastError(0xdeadbeef);
  EXPECT_FALSE(PostMessageA(dialog, kPosted, 0, 0));
  EXPECT_EQ(DWORD{ERROR_INVALID_WINDOW_HANDLE}, GetLastError());
}

TEST_F(MessagesTest, ARegisteredMessageHasOneNumberWhateverTheCase) {
  const UINT event = RegisterWindowMessageA("RasDialEvent");
  EXPECT_GE(event, 0xC000u);
  EXPECT_LE(event, 0xFFFFu);
  EXPECT_EQ(event, RegisterWindowMessageA("RasDialEvent")) << "registered again";
  EXPECT_EQ(event, RegisterWindowMessageA("rasdialevent"));
  EXPECT_EQ(event, RegisterWindowMessageA("RASDIALEVENT"));
  const UINT other = RegisterWindowMessageA("PlaxiNow Conformance");
  EXPECT_NE(event, other);
  EXPECT_GE(other, 0xC000u);
  EXPECT_LE(other, 0xFFFFu);
}

TEST_F(MessagesTest, TimerIds) {
  const HWND dialog = ShownDialog(Module());
  EXPECT_EQ(1u, SetTimer(dialog, 1, 1000, nullptr));
  EXPECT_EQ(1u, SetTimer(dialog, 1, 500, nullptr)) << "the same id replaces the timer";
  EXPECT_NE(0u, SetTimer(dialog, 0, 1000, nullptr));
  const UINT_PTR first = SetTimer(nullptr, 0, 1000, nullptr);
  const UINT_PTR second = SetTimer(nullptr, 0, 1000, nullptr);
  EXPECT_NE(0u, first);
  EXPECT_NE(0u, second);
  EXPECT_NE(first, second);
  EXPECT_EQ(first, SetTimer(nullptr, first, 100, nullptr)) << "a thread timer is replaced by its id";
  EXPECT_TRUE(KillTimer(nullptr, first));
  EXPECT_TRUE(KillTimer(nullptr, second));
  EXPECT_FALSE(KillTimer(nullptr, second));
  EXPECT_TRUE(KillTimer(dialog, 1));
  DestroyWindow(dialog);
}

struct TimerCall {
  HWND window;
  UINT message;
  UINT_PTR id;
};
std::vector<TimerCall> g_timerCalls;

void CALLBACK RecordTimer(HWND window, UINT message, UINT_PTR id, DWORD) {
  g_timerCalls.push_back(TimerCall{window, message, id});
}

// An expired timer leaves one WM_TIMER, however often it expired meanwhile;
// KillTimer takes it back. With a TIMERPROC, DispatchMessage calls it.
TEST_F(MessagesTest, AnExpiredTimerLeavesOneMessage) {
  const HWND dialog = ShownDialog(Module());
  g_timerCalls.clear();
  SetTimer(dialog, 7, 10, RecordTimer);
  Sleep(100);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
  EXPECT_EQ(dialog, msg.hwnd);
  EXPECT_EQ(7u, msg.wParam);
  EXPECT_NE(0, msg.lParam) << "it names the TIMERPROC";
  DispatchMessageA(&msg);
  ASSERT_EQ(1u, g_timerCalls.size());
  EXPECT_EQ(dialog, g_timerCalls[0].window);
  EXPECT_EQ(UINT{WM_TIMER}, g_timerCalls[0].message);
  EXPECT_EQ(7u, g_timerCalls[0].id);
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));

  Sleep(100);
  EXPECT_TRUE(KillTimer(dialog, 7));
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
  DestroyWindow(dialog);
}

}  // namespace
