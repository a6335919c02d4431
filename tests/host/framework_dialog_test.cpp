// The framework's dialogs on the simulated PC: messages of a real window
// routed through WindowProc and the message map, EndDialog only marking the
// dialog (the last result wins), the dialog manager's keys and close box
// arriving at OnOK and OnCancel, controls bound by DDX_Control for the life of
// their window, the owner of a modal dialog, and the message pump.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/framework.h"
#include "res/resource.h"
#include "support/launcher_pc.h"

namespace {

// Template 101, the welcome dialog, with Continue (IDOK, the default
// button), Cancel and a check box.
constexpr const char* kCaption = testpc::kWelcomeCaption;

// Runs `body` in a launcher process on `machine`, as a run of the framework.
void RunFramework(testpc::LauncherPc& machine, const std::function<void()>& body) {
  testpc::RunInLauncherProcess(machine.pc, machine.launcherPath, [&body] {
    AfxWinInit(GetModuleHandleA(nullptr), nullptr, GetCommandLineA(), SW_SHOWNORMAL);
    body();
    AfxWinTerm();
  });
}

class CTestDlg : public CDialog {
 public:
  explicit CTestDlg(CWnd* pParent = nullptr) : CDialog(IDD_WELCOME, pParent) {}

  CButton m_check;
  std::string log;
  int getTexts = 0;
  std::function<void(CTestDlg&)> onInit;
  std::function<void(CTestDlg&)> onTick;
  std::function<void(CTestDlg&)> onTimer;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_GETTEXT) ++getTexts;
    if (message == WM_TIMER && onTimer) onTimer(*this);
    return CDialog::WindowProc(message, wParam, lParam);
  }

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    log += pDX->m_bSaveAndValidate ? "save " : "load ";
    DDX_Control(pDX, IDC_DONT_SHOW, m_check);
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    if (onInit) onInit(*this);
    return TRUE;
  }
  void OnOK() override {
    log += "ok ";
    CDialog::OnOK();
  }
  void OnCancel() override {
    log += "cancel ";
    CDialog::OnCancel();
  }
  void OnClose() {
    log += "close ";
    CWnd::OnClose();
  }
  void OnTick() {
    log += "tick ";
    if (onTick) onTick(*this);
  }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestDlg, CDialog)
ON_WM_CLOSE()
ON_BN_CLICKED(IDC_DONT_SHOW, OnTick)
END_MESSAGE_MAP()

TEST(FrameworkDialog, EndDialogOnlyMarksTheDialogAndTheLastResultWins) {
  testpc::LauncherPc machine;
  machine.pc.user().OnDialog(kCaption).Click(IDC_DONT_SHOW);
  CTestDlg dialog;
  bool openAfterEnd = false;
  dialog.onTick = [&openAfterEnd](CTestDlg& self) {
    self.EndDialog(5);
    self.log += "after-first ";
    self.EndDialog(9);
    self.log += "after-second ";
    openAfterEnd = ::IsWindow(self.m_hWnd) && self.m_check.GetCheck() == BST_CHECKED;
  };
  INT_PTR result = 0;
  RunFramework(machine, [&] { result = dialog.DoModal(); });

  EXPECT_EQ(result, 9);
  EXPECT_EQ(dialog.log, "load tick after-first after-second ");
  EXPECT_TRUE(openAfterEnd);
  EXPECT_EQ(dialog.m_hWnd, nullptr);
  EXPECT_EQ(dialog.m_check.m_hWnd, nullptr) << "the bound control lets go of its destroyed window";
  ASSERT_EQ(machine.Dialogs(IDD_WELCOME).size(), 1u);
  EXPECT_EQ(machine.Dialogs(IDD_WELCOME)[0].result, 9);
}

TEST(FrameworkDialog, TheDialogManagersKeysAndCloseBoxArriveAtOnOkAndOnCancel) {
  struct Case {
    const char* what;
    std::function<void(win95::DialogScript&)> act;
    INT_PTR result;
    const char* log;
  };
  const Case cases[] = {
      {"Enter presses the default button", [](win95::DialogScript& s) { s.PressEnter(); }, IDOK, "load ok save "},
      {"a click on Continue", [](win95::DialogScript& s) { s.Click(IDOK); }, IDOK, "load ok save "},
      {"Escape", [](win95::DialogScript& s) { s.PressEscape(); }, IDCANCEL, "load cancel "},
      {"a click on Cancel", [](win95::DialogScript& s) { s.Click(IDCANCEL); }, IDCANCEL, "load cancel "},
      {"the close box, through OnClose's default handling", [](win95::DialogScript& s) { s.CloseBox(); }, IDCANCEL,
       "load close cancel "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testpc::LauncherPc machine;
    c.act(machine.pc.user().OnDialog(kCaption));
    CTestDlg dialog;
    INT_PTR result = 0;
    RunFramework(machine, [&] { result = dialog.DoModal(); });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(dialog.log, c.log);
  }
}

TEST(FrameworkDialog, WindowProcSeesWmGetTextAndTheDefaultHandlingStillAnswersIt) {
  testpc::LauncherPc machine;
  CTestDlg dialog;
  CString text;
  int getTextsSeen = 0;
  dialog.onInit = [&](CTestDlg& self) {
    self.GetWindowText(text);
    getTextsSeen = self.getTexts;
    self.EndDialog(IDOK);
  };
  RunFramework(machine, [&] { dialog.DoModal(); });
  EXPECT_EQ(getTextsSeen, 1);
  EXPECT_EQ(text, kCaption);
}

// DoModal's loop shows a hidden dialog once, when it first finds nothing to
// do: a dialog that hides itself later stays hidden, and one ended while it
// initialises is never shown.
TEST(FrameworkDialog, TheModalLoopShowsTheDialogOnce) {
  const struct {
    const char* name;
    bool endInInit;
    std::vector<bool> visibleAtTicks;
  } cases[] = {
      {"hidden after the first tick", false, {true, false, false}},
      {"ended in OnInitDialog", true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testpc::LauncherPc machine;
    CTestDlg dialog;
    std::vector<bool> visibleAtTicks;
    dialog.onInit = [&](CTestDlg& self) {
      self.ShowWindow(SW_HIDE);
      if (c.endInInit) self.EndDialog(7);
      self.SetTimer(1, 20);
    };
    dialog.onTimer = [&](CTestDlg& self) {
      visibleAtTicks.push_back(self.IsWindowVisible() != FALSE);
      if (visibleAtTicks.size() == 1) self.ShowWindow(SW_HIDE);
      if (visibleAtTicks.size() == 3) self.EndDialog(IDOK);
    };
    INT_PTR result = 0;
    RunFramework(machine, [&] { result = dialog.DoModal(); });
    EXPECT_EQ(result, c.endInInit ? 7 : IDOK);
    EXPECT_EQ(visibleAtTicks, c.visibleAtTicks);
    int shows = 0;
    for (const win95::VisibilityRecord& change : machine.pc.screen().visibility()) {
      if (change.caption == kCaption && change.visible) ++shows;
    }
    EXPECT_EQ(shows, c.endInInit ? 0 : 1);
  }
}

// A quit request ends DoModal's loop and is posted again for the loop
// outside; DoModal gives the default button's id.
TEST(FrameworkDialog, AQuitRequestEndsTheModalLoop) {
  testpc::LauncherPc machine;
  CTestDlg dialog;
  dialog.onInit = [](CTestDlg& self) {
    self.SendMessage(DM_SETDEFID, IDCANCEL);
    self.SetTimer(1, 20);
  };
  dialog.onTimer = [](CTestDlg& self) {
    self.KillTimer(1);
    PostQuitMessage(9);
  };
  INT_PTR result = 0;
  MSG left = {};
  BOOL quitLeft = FALSE;
  RunFramework(machine, [&] {
    result = dialog.DoModal();
    quitLeft = PeekMessageA(&left, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(dialog.m_hWnd, nullptr);
  ASSERT_TRUE(quitLeft);
  EXPECT_EQ(left.wParam, 9u);
}

TEST(FrameworkDialog, ControlsBoundByDdxControlAreTheObjectsGetDlgItemReturns) {
  testpc::LauncherPc machine;
  CTestDlg dialog;
  CWnd* boundItem = nullptr;
  bool oneTemporaryPerWindow = false;
  dialog.onInit = [&](CTestDlg& self) {
    boundItem = self.GetDlgItem(IDC_DONT_SHOW);
    CWnd* cancel = self.GetDlgItem(IDCANCEL);
    oneTemporaryPerWindow = cancel != nullptr && cancel == self.GetDlgItem(IDCANCEL) &&
                            cancel->m_hWnd == ::GetDlgItem(self.m_hWnd, IDCANCEL);
    self.EndDialog(IDCANCEL);
  };
  RunFramework(machine, [&] { dialog.DoModal(); });
  EXPECT_EQ(boundItem, &dialog.m_check);
  EXPECT_TRUE(oneTemporaryPerWindow);
}

TEST(FrameworkDialog, AModalDialogWithoutParentIsOwnedByTheMainWindowWhichItDisables) {
  testpc::LauncherPc machine;
  machine.pc.user().OnDialog(kCaption).Click(IDC_DONT_SHOW);
  CDialog mainWindow(IDD_INSTALL);
  CTestDlg dialog;
  HWND ownerWhileOpen = nullptr;
  BOOL ownerEnabledWhileOpen = TRUE;
  dialog.onTick = [&](CTestDlg& self) {
    ownerWhileOpen = ::GetWindow(self.m_hWnd, GW_OWNER);
    ownerEnabledWhileOpen = ::IsWindowEnabled(ownerWhileOpen);
    self.EndDialog(IDOK);
  };
  HWND mainHandle = nullptr;
  BOOL mainEnabledAfter = FALSE;
  RunFramework(machine, [&] {
    ASSERT_TRUE(mainWindow.Create(IDD_INSTALL, nullptr));
    mainHandle = mainWindow.m_hWnd;
    AfxGetApp()->m_pMainWnd = &mainWindow;
    dialog.DoModal();
    mainEnabledAfter = mainWindow.IsWindowEnabled();
    AfxGetApp()->m_pMainWnd = nullptr;
    EXPECT_TRUE(mainWindow.DestroyWindow());
    EXPECT_EQ(mainWindow.m_hWnd, nullptr);
    EXPECT_FALSE(::IsWindow(mainHandle));
  });
  EXPECT_EQ(ownerWhileOpen, mainHandle);
  EXPECT_FALSE(ownerEnabledWhileOpen);
  EXPECT_TRUE(mainEnabledAfter);
}

TEST(FrameworkDialog, AModelessDialogStillOpenIsDestroyedWithItsObject) {
  testpc::LauncherPc machine;
  HWND window = nullptr;
  bool destroyed = false;
  RunFramework(machine, [&] {
    {
      CDialog modeless;
      ASSERT_TRUE(modeless.Create(IDD_INSTALL, nullptr));
      window = modeless.m_hWnd;
      EXPECT_FALSE(modeless.Create(IDD_INSTALL, nullptr)) << "one window per object";
    }
    destroyed = !::IsWindow(window);
  });
  EXPECT_NE(window, nullptr);
  EXPECT_TRUE(destroyed);
}

TEST(FrameworkDialog, ADialogWithoutItsTemplateIsNotCreated) {
  testpc::LauncherPc machine;
  INT_PTR result = 0;
  BOOL created = TRUE;
  RunFramework(machine, [&] {
    CDialog missing(999);
    result = missing.DoModal();
    CDialog modeless;
    created = modeless.Create(999, nullptr);
  });
  EXPECT_EQ(result, -1);
  EXPECT_FALSE(created);
}

TEST(FrameworkPump, PumpMessageDispatchesUntilItMeetsTheQuitRequest) {
  testpc::LauncherPc machine;
  RunFramework(machine, [] {
    CWinThread pump;
    ASSERT_TRUE(PostMessageA(nullptr, WM_USER + 1, 0, 0));
    PostQuitMessage(3);
    EXPECT_TRUE(pump.PumpMessage());
    EXPECT_EQ(pump.m_msgCur.message, WM_USER + 1);
    EXPECT_FALSE(pump.PumpMessage());
    EXPECT_EQ(pump.m_msgCur.message, WM_QUIT);
    EXPECT_EQ(pump.ExitInstance(), 3);
    MSG left;
    EXPECT_FALSE(PeekMessageA(&left, nullptr, 0, 0, PM_NOREMOVE)) << "the quit request was taken";

    AfxPostQuitMessage(4);
    EXPECT_EQ(pump.Run(), 4);
  });
}

}  // namespace
