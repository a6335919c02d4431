// Message maps: a lookup tries the most derived map first and goes down the
// chain of base maps; commands match by id and notification code; registered
// messages match the number their variable holds when the message arrives.
#include <gtest/gtest.h>

#include <string>

#include "framework/framework.h"

namespace {

constexpr UINT kBaseOnly = WM_USER + 10;
constexpr UINT kShared = WM_USER + 11;
constexpr UINT kUnmapped = WM_USER + 12;

// The number a registered message got; 0 when its registration failed.
UINT g_registeredMessage = 0;

class MappedBase : public CWnd {
 public:
  std::string calls;

 protected:
  LRESULT OnBaseOnly(WPARAM wParam, LPARAM lParam) {
    calls += "base-only ";
    return static_cast<LRESULT>(wParam) + lParam;
  }
  LRESULT OnSharedInBase(WPARAM, LPARAM) {
    calls += "shared-in-base ";
    return 1;
  }
  void OnBaseClick() { calls += "base-click "; }
  void OnTimer(UINT_PTR nIDEvent) { calls += "timer-" + std::to_string(nIDEvent) + " "; }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MappedBase, CWnd)
ON_MESSAGE(kBaseOnly, OnBaseOnly)
ON_MESSAGE(kShared, OnSharedInBase)
ON_BN_CLICKED(10, OnBaseClick)
ON_WM_TIMER()
END_MESSAGE_MAP()

class MappedDerived : public MappedBase {
 protected:
  LRESULT OnSharedInDerived(WPARAM, LPARAM) {
    calls += "shared-in-derived ";
    return 2;
  }
  void OnSelChange() { calls += "selchange "; }
  void OnMenuCommand() { calls += "command "; }
  LRESULT OnRegistered(WPARAM wParam, LPARAM) {
    calls += "registered ";
    return static_cast<LRESULT>(wParam) * 10;
  }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MappedDerived, MappedBase)
ON_MESSAGE(kShared, OnSharedInDerived)
ON_CBN_SELCHANGE(20, OnSelChange)
ON_COMMAND(30, OnMenuCommand)
ON_REGISTERED_MESSAGE(g_registeredMessage, OnRegistered)
END_MESSAGE_MAP()

// Stands for a control's window handle in WM_COMMAND: only its being non-null
// matters to the routing.
LPARAM FromControl() {
  static int control;
  return reinterpret_cast<LPARAM>(&control);
}

struct RoutingCase {
  const char* what;
  UINT registeredNumber;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool handled;
  LRESULT result;
  const char* calls;
};

const RoutingCase kRoutingCases[] = {
    {"an entry of the base map only", 0, kBaseOnly, 3, 4, true, 7, "base-only "},
    {"the derived entry wins over the base's", 0, kShared, 0, 0, true, 2, "shared-in-derived "},
    {"a message no map has", 0, kUnmapped, 0, 0, false, -1, ""},
    {"a base class handler entry", 0, WM_TIMER, 5, 0, true, 0, "timer-5 "},
    {"a button click from the base map", 0, WM_COMMAND, MAKEWPARAM(10, BN_CLICKED), FromControl(), true, 0,
     "base-click "},
    {"another notification of that button", 0, WM_COMMAND, MAKEWPARAM(10, 6), FromControl(), false, -1, ""},
    {"a selection change", 0, WM_COMMAND, MAKEWPARAM(20, CBN_SELCHANGE), FromControl(), true, 0, "selchange "},
    {"a selection change of another control", 0, WM_COMMAND, MAKEWPARAM(21, CBN_SELCHANGE), FromControl(), false,
     -1, ""},
    {"a menu command", 0, WM_COMMAND, MAKEWPARAM(30, 0), 0, true, 0, "command "},
    {"an accelerator (code 1, no control)", 0, WM_COMMAND, MAKEWPARAM(30, 1), 0, true, 0, "command "},
    {"code 1 from a control is not a command", 0, WM_COMMAND, MAKEWPARAM(30, 1), FromControl(), false, -1, ""},
    {"the registered message", 0xC123, 0xC123, 4, 0, true, 40, "registered "},
    {"another registered number", 0xC123, 0xC124, 4, 0, false, -1, ""},
    {"a failed registration matches no message", 0, WM_NULL, 4, 0, false, -1, ""},
};

TEST(FrameworkMessageMap, RoutesByTheMostDerivedMatchingEntry) {
  for (const RoutingCase& c : kRoutingCases) {
    SCOPED_TRACE(c.what);
    g_registeredMessage = c.registeredNumber;
    MappedDerived window;
    LRESULT result = -1;
    EXPECT_EQ(window.OnWndMsg(c.message, c.wParam, c.lParam, &result), c.handled ? TRUE : FALSE);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(window.calls, c.calls);
  }
}

TEST(FrameworkMessageMap, TheRegisteredNumberIsReadWhenTheMessageArrives) {
  MappedDerived window;
  g_registeredMessage = 0xC200;
  EXPECT_TRUE(window.OnWndMsg(0xC200, 1, 0, nullptr));
  g_registeredMessage = 0xC201;
  EXPECT_FALSE(window.OnWndMsg(0xC200, 1, 0, nullptr));
  EXPECT_TRUE(window.OnWndMsg(0xC201, 1, 0, nullptr));
  EXPECT_EQ(window.calls, "registered registered ");
}

TEST(FrameworkMessageMap, ABaseObjectDoesNotSeeTheDerivedEntries) {
  MappedBase window;
  LRESULT result = -1;
  EXPECT_EQ(window.OnWndMsg(kShared, 0, 0, &result), TRUE);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(window.OnWndMsg(WM_COMMAND, MAKEWPARAM(30, 0), 0, &result), FALSE);
  EXPECT_EQ(window.calls, "shared-in-base ");
}

}  // namespace
