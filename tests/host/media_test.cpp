// The launcher's CD after start-up: asking for it back, copying from it, and
// the console events that ask for it before Windows ends.
#include <gtest/gtest.h>

#include "common/process_values.h"
#include "common/text.h"
#include "common/child_program.h"
#include "common/media.h"
#include "support/launcher_pc.h"

namespace {

using testpc::LauncherPc;
using testpc::kCdPromptCaption;

// Runs `body` in a launcher process whose media was found where `home` has
// it.
void WithMedia(LauncherPc& home, const std::function<void()>& body) {
  testpc::RunInLauncherProcess(home.pc, home.launcherPath, [&] {
    CopyText(g_process.szCdRequestPhrase, kDefaultCdRequestPhrase);
    CopyText(g_process.szMediaRoot, "C:\\PLAXINOW\\");
    ASSERT_EQ(LocateMedia(), 1);
    body();
  });
}

TEST(CheckMedia, AsksFirstOnACdromDriveEvenWithTheCdIn) {
  LauncherPc home;
  home.InsertCd();
  home.pc.user().Answer(kCdPromptCaption, IDOK);

  WithMedia(home, [] { EXPECT_EQ(CheckMedia(1), 1); });

  EXPECT_EQ(home.MessageBoxes(kCdPromptCaption).size(), 1u);
}

TEST(CheckMedia, DoesNotAskFirstForMediaOnTheHardDisk) {
  LauncherPc home;
  home.PlaceEvaluationProgram("C:\\PLAXINOW\\");

  WithMedia(home, [] { EXPECT_EQ(CheckMedia(1), 1); });

  EXPECT_TRUE(home.MessageBoxes(kCdPromptCaption).empty());
}

TEST(CheckMedia, AsksUntilTheCdIsBackOrTheUserGivesUp) {
  LauncherPc home;
  home.InsertCd();
  home.pc.user().Answer(kCdPromptCaption, IDOK);
  home.pc.user().Answer(kCdPromptCaption, IDOK).After(2000);
  home.pc.user().Answer(kCdPromptCaption, IDCANCEL);
  WithMedia(home, [&] {
    home.EjectCd();
    home.pc.clock().Schedule(1000, [&] { home.InsertCd(); });
    EXPECT_EQ(CheckMedia(0), 1);  // OK with no CD, then OK after it went back in
    home.EjectCd();
    EXPECT_EQ(CheckMedia(0), 0);  // Cancel
  });
  const auto prompts = home.MessageBoxes(kCdPromptCaption);
  ASSERT_EQ(prompts.size(), 3u);
  EXPECT_EQ(prompts[0].text, testpc::kDefaultCdPhrase);
  EXPECT_EQ(prompts[0].style, static_cast<UINT>(MB_OKCANCEL));
}

TEST(CopyFromMedia, KeepsAnExistingFileWithoutAskingForTheCd) {
  LauncherPc home;
  home.InsertCd();
  home.pc.drives().WriteFile("D:\\plaxium\\PSI\\instramp.ini", "from the CD");
  home.pc.drives().WriteFile("C:\\WINDOWS\\instramp.ini", "already here");
  WithMedia(home, [&] {
    home.EjectCd();
    EXPECT_NE(CopyFromMedia("plaxium\\PSI\\instramp.ini", "C:\\WINDOWS\\instramp.ini", 0), 0);
  });
  EXPECT_EQ(home.pc.drives().ReadFile("C:\\WINDOWS\\instramp.ini"), "already here");
  EXPECT_TRUE(home.MessageBoxes(kCdPromptCaption).empty());
}

TEST(CopyFromMedia, CopiesFromTheMediaRoot) {
  LauncherPc home;
  home.InsertCd();
  home.pc.drives().WriteFile("D:\\plaxium\\PSI\\rnaph.dll", "library");
  WithMedia(home, [] {
    EXPECT_NE(CopyFromMedia("plaxium\\PSI\\rnaph.dll", "C:\\WINDOWS\\SYSTEM\\rnaph.dll", 0), 0);
    EXPECT_EQ(CopyFromMedia("plaxium\\PSI\\missing.dll", "C:\\WINDOWS\\SYSTEM\\missing.dll", 0), 0);
  });
  EXPECT_EQ(home.pc.drives().ReadFile("C:\\WINDOWS\\SYSTEM\\rnaph.dll"), "library");
}

TEST(MediaCtrlHandler, AsksForTheCdOnLogOffAndShutDownOnly) {
  const struct {
    DWORD event;
    size_t prompts;
  } cases[] = {{CTRL_LOGOFF_EVENT, 1}, {CTRL_SHUTDOWN_EVENT, 1}, {CTRL_C_EVENT, 0}, {CTRL_CLOSE_EVENT, 0}};
  for (const auto& c : cases) {
    LauncherPc home;
    home.InsertCd();
    if (c.prompts != 0) home.pc.user().Answer(kCdPromptCaption, IDCANCEL);
    WithMedia(home, [&] {
      home.EjectCd();
      EXPECT_EQ(MediaCtrlHandler(c.event), TRUE);
    });
    EXPECT_EQ(home.MessageBoxes(kCdPromptCaption).size(), c.prompts) << "event " << c.event;
  }
}

}  // namespace
