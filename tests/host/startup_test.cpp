// Start-up: where the launcher finds itself and its CD, what it will launch,
// and what it leaves behind when it ends.
#include <gtest/gtest.h>

#include <string>

#include "common/process_values.h"
#include "support/launcher_pc.h"

namespace {

using testpc::LauncherPc;
using testpc::kCdPromptCaption;
using testpc::kDefaultCdPhrase;

constexpr const char kValidConfig[] = "[PLAXINOW]\r\nMODE=WEB_LAUNCH\r\nPARAM=http://www.plaxium.com/games\r\n";

struct MediaCase {
  const char* name;
  const char* launcherPath;
  const char* cdDrives;  // CD-ROM drives to add (D: is always one), holding the CD
  const char* evaluationBeside;  // a directory holding plaxium\pxnetsue.exe, or ""
  const char* moduleDir;
  const char* mediaRoot;
};

// A launcher path that does not fit MAX_PATH names no directory.
const std::string kOverlongLauncherPath = "C:\\" + std::string(250, 'P') + "\\PlaxiNow.exe";

const MediaCase kMediaCases[] = {
    {"launcher in the CD's root", "D:\\PlaxiNow.exe", "D", "", "D:\\", "D:\\"},
    {"launcher on the hard disk, CD in E:", "C:\\PLAXINOW\\PlaxiNow.exe", "E", "", "C:\\PLAXINOW\\", "E:\\"},
    {"evaluation program beside the launcher", "C:\\PLAXINOW\\PlaxiNow.exe", "", "C:\\PLAXINOW\\", "C:\\PLAXINOW\\",
     "C:\\PLAXINOW\\"},
    {"two CDs: the first drive listed wins", "C:\\PLAXINOW\\PlaxiNow.exe", "ED", "", "C:\\PLAXINOW\\", "D:\\"},
    {"a launcher path beyond MAX_PATH", kOverlongLauncherPath.c_str(), "D", "", "", "D:\\"},
};

TEST(StartUp, FindsItsDirectoryAndItsMedia) {
  for (const MediaCase& c : kMediaCases) {
    SCOPED_TRACE(c.name);
    LauncherPc home;
    home.pc.drives().AddDrive('E', DRIVE_CDROM);
    for (const char* drive = c.cdDrives; *drive != '\0'; ++drive) home.InsertCd(*drive);
    if (*c.evaluationBeside != '\0') home.PlaceEvaluationProgram(c.evaluationBeside);
    home.PlaceLauncher(c.launcherPath);

    home.RunStartUp();

    EXPECT_STREQ(g_process.szModuleDir, c.moduleDir);
    EXPECT_STREQ(g_process.szMediaRoot, c.mediaRoot);
    EXPECT_TRUE(home.MessageBoxes(kCdPromptCaption).empty());
    // Without a configuration file the CD's account document is launched.
    EXPECT_EQ(g_process.nLaunchKind, kLaunchDocument);
    EXPECT_EQ(std::string(g_process.szLaunchTarget), std::string(c.mediaRoot) + "plaxium\\NewAccnt.pxi");
  }
}

TEST(StartUp, SearchesOnlyCdromDrives) {
  LauncherPc home;
  home.pc.drives().AddDrive('F', DRIVE_FIXED);
  home.pc.drives().AddDrive('G', DRIVE_REMOTE);
  home.PlaceEvaluationProgram("F:\\");
  home.PlaceEvaluationProgram("G:\\");
  home.pc.user().Answer(kCdPromptCaption, IDCANCEL);

  home.RunStartUp();

  EXPECT_EQ(home.MessageBoxes(kCdPromptCaption).size(), 1u);
}

TEST(StartUp, WithoutTheCdAsksForItAndEndsOnCancel) {
  LauncherPc home;
  home.WriteConfig(kValidConfig);
  home.pc.user().Answer(kCdPromptCaption, IDCANCEL);

  home.RunStartUp();

  const auto prompts = home.MessageBoxes(kCdPromptCaption);
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_EQ(prompts[0].text, kDefaultCdPhrase);
  EXPECT_EQ(prompts[0].style, static_cast<UINT>(MB_OKCANCEL));
  EXPECT_EQ(prompts[0].owner, nullptr);
  EXPECT_TRUE(home.pc.screen().dialogs().empty());
  EXPECT_FALSE(home.pc.registry().KeyExists(HKEY_LOCAL_MACHINE, testpc::kLauncherKey));
  EXPECT_FALSE(home.AutoRunPolicy().has_value());
}

TEST(StartUp, LooksAgainWhenTheUserHasInsertedTheCd) {
  LauncherPc home;
  home.pc.clock().Schedule(3000, [&home] { home.InsertCd('D'); });
  home.pc.user().Answer(kCdPromptCaption, IDOK).After(5000);

  home.RunStartUp();

  EXPECT_EQ(home.MessageBoxes(kCdPromptCaption).size(), 1u);
  EXPECT_STREQ(g_process.szMediaRoot, "D:\\");
  EXPECT_EQ(home.Dialogs(testpc::kMainTemplate).size(), 1u);
}

TEST(StartUp, APendingLaunchOverridesTheConfigurationFile) {
  LauncherPc home;
  home.InsertCd();
  home.WriteConfig("[PLAXINOW]\r\nMODE=WEB_LAUNCH\r\nPARAM=http://config.example/\r\nCD_REQUEST_PHRASE=Other\r\n");
  home.SetLauncherValue("POIT", "WEB_LAUNCH http://pending.example/");

  home.RunStartUp();

  EXPECT_STREQ(g_process.szLaunchTarget, "http://pending.example/");
  EXPECT_STREQ(g_process.szCdRequestPhrase, kDefaultCdPhrase);
  EXPECT_TRUE(home.Dialogs(testpc::kWelcomeTemplate).empty());
  EXPECT_EQ(home.Dialogs(testpc::kMainTemplate).size(), 1u);
}

TEST(StartUp, CancellingTheWelcomeEndsBeforeTheMainDialog) {
  LauncherPc home;
  home.InsertCd();
  home.WriteConfig(kValidConfig);
  home.pc.user().OnDialog(testpc::kWelcomeCaption).Click(IDCANCEL);

  home.RunStartUp();

  EXPECT_EQ(home.Dialogs(testpc::kWelcomeTemplate).size(), 1u);
  EXPECT_TRUE(home.Dialogs(testpc::kMainTemplate).empty());
  EXPECT_FALSE(home.AutoRunPolicy().has_value());
}

TEST(StartUp, RunsTheMainDialogAndSetsCdAutoRunBack) {
  LauncherPc home;
  home.InsertCd();
  home.pc.registry().SetValue(HKEY_CURRENT_USER, testpc::kExplorerPolicyKey, "NoDriveTypeAutoRun", REG_BINARY,
                              {0xB5, 0x00, 0x00, 0x00});

  const win95::RunResult result = home.RunStartUp();

  EXPECT_EQ(result.exitCode, 0);
  const auto mainDialogs = home.Dialogs(testpc::kMainTemplate);
  ASSERT_EQ(mainDialogs.size(), 1u);
  // The greeting was cancelled: the dialog ended through EndDialog.
  EXPECT_EQ(mainDialogs[0].result, IDCANCEL);
  EXPECT_EQ(home.AutoRunPolicy(), std::string("\x95\x00\x00\x00", 4));
}

}  // namespace
