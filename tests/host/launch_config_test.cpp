// What the launcher will open at the end: the pending launch in the launcher
// key, else the configuration file beside the executable, else the CD's
// account document; and what the configuration file sets besides.
#include <gtest/gtest.h>

#include <string>

#include "common/process_values.h"
#include "support/launcher_pc.h"

namespace {

using testpc::LauncherPc;
using testpc::kDefaultCdPhrase;

constexpr const char kAccountDocument[] = "D:\\plaxium\\NewAccnt.pxi";
// The caption of the message that a configured launch document is missing.
constexpr const char kVerifyCaption[] = "Plaxinow Verify";
constexpr const char kConfiguredPhrase[] = "Put the disc in, please.";
// Settings a configuration file may add to MODE and PARAM.
constexpr const char kPhraseAndSkip[] = "CD_REQUEST_PHRASE=Put the disc in, please.\nSKIPBROWSER=1\n";

struct PendingCase {
  const char* name;
  std::string stored;  // bytes of "POIT"; empty name: missing
  bool present;
  int kind;
  const char* target;
};

TEST(PendingLaunch, KeywordSeparatorAndTarget) {
  const std::string longTarget(260 - 11, 'x');
  const PendingCase cases[] = {
      {"document keyword in lower case", "pxi_launch C:\\Games\\Race.pxi", true, kLaunchDocument,
       "C:\\Games\\Race.pxi"},
      {"web keyword, any separator", "WEB_LAUNCH#http://www.plaxium.com/", true, kLaunchWebAddress,
       "http://www.plaxium.com/"},
      {"keyword alone gives an empty target", "WEB_LAUNCH", true, kLaunchWebAddress, ""},
      {"stored with its terminator", std::string("PXI_LAUNCH D:\\a.pxi", 19) + '\0', true, kLaunchDocument,
       "D:\\a.pxi"},
      // 260 bytes without a terminator: every byte is kept.
      {"fills the whole buffer", "WEB_LAUNCH " + longTarget, true, kLaunchWebAddress, nullptr},
      {"emptied by the last sequence", std::string(1, '\0'), false, 0, nullptr},
      {"another keyword", "RUN_LAUNCH C:\\x.pxi", false, 0, nullptr},
      {"longer than the buffer", "WEB_LAUNCH " + longTarget + "y", false, 0, nullptr},
  };
  for (const PendingCase& c : cases) {
    SCOPED_TRACE(c.name);
    LauncherPc home;
    home.InsertCd();
    home.SetLauncherValue("POIT", c.stored);

    home.RunStartUp();

    if (c.present) {
      EXPECT_EQ(g_process.nLaunchKind, c.kind);
      const std::string expected = c.target != nullptr ? c.target : longTarget;
      EXPECT_EQ(g_process.szLaunchTarget, expected);
    } else {
      EXPECT_EQ(g_process.nLaunchKind, kLaunchDocument);
      EXPECT_STREQ(g_process.szLaunchTarget, kAccountDocument);
    }
  }
}

struct ConfigCase {
  const char* name;
  const char* ini;
  bool valid;
  const char* target;  // the launch target afterwards
};

TEST(LaunchConfiguration, ModeAndParam) {
  const ConfigCase cases[] = {
      {"web address", "[PLAXINOW]\nMODE=WEB_LAUNCH\nPARAM=http://www.plaxium.com/\n", true, "http://www.plaxium.com/"},
      {"existing launch document", "[PLAXINOW]\nMODE=PXI_LAUNCH\nPARAM=D:\\plaxium\\NewAccnt.pxi\n", true,
       kAccountDocument},
      {"any other mode is accepted unchecked", "[PLAXINOW]\nMODE=whatever\nPARAM=C:\\nothing.pxi\n", true,
       "C:\\nothing.pxi"},
      {"no PARAM", "[PLAXINOW]\nMODE=WEB_LAUNCH\n", false, kAccountDocument},
      {"no MODE", "[PLAXINOW]\nPARAM=http://www.plaxium.com/\n", false, kAccountDocument},
      {"MODE empty", "[PLAXINOW]\nMODE=\nPARAM=http://www.plaxium.com/\n", false, kAccountDocument},
      {"PARAM empty", "[PLAXINOW]\nMODE=WEB_LAUNCH\nPARAM=\n", false, kAccountDocument},
      {"PARAM is the sentinel in lower case", "[PLAXINOW]\nMODE=WEB_LAUNCH\nPARAM=plaxinow_invalid_key\n", false,
       kAccountDocument},
      {"MODE is the sentinel", "[PLAXINOW]\nMODE=PLAXINOW_INVALID_KEY\nPARAM=http://x/\n", false, kAccountDocument},
      {"another section", "[OTHER]\nMODE=WEB_LAUNCH\nPARAM=http://x/\n", false, kAccountDocument},
  };
  for (const ConfigCase& c : cases) {
    SCOPED_TRACE(c.name);
    LauncherPc home;
    home.InsertCd();
    home.SetLauncherValue("ZORT", std::string("1", 2));
    home.WriteConfig(std::string(c.ini) + kPhraseAndSkip);

    home.RunStartUp();

    EXPECT_STREQ(g_process.szLaunchTarget, c.target);
    // The configuration file never sets the launch kind.
    EXPECT_EQ(g_process.nLaunchKind, c.valid ? kLaunchWebAddress : kLaunchDocument);
    EXPECT_TRUE(home.MessageBoxes(kVerifyCaption).empty());
    // Its other settings count only when the file passed every check.
    EXPECT_STREQ(g_process.szCdRequestPhrase, c.valid ? kConfiguredPhrase : kDefaultCdPhrase);
    EXPECT_EQ(g_process.nSkipBrowser, c.valid ? 1 : 0);
  }
}

TEST(LaunchConfiguration, AMissingLaunchDocumentIsTold) {
  LauncherPc home;
  home.InsertCd();
  home.WriteConfig(std::string("[PLAXINOW]\nMODE=pxi_launch\nPARAM=C:\\Games\\Missing.pxi\n") + kPhraseAndSkip);
  home.pc.user().Answer(kVerifyCaption, IDOK);

  home.RunStartUp();

  const auto told = home.MessageBoxes(kVerifyCaption);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].text, "Error opening .pxi file specified in Plaxinow.ini.");
  EXPECT_EQ(told[0].style, static_cast<UINT>(MB_OK));
  EXPECT_EQ(told[0].owner, nullptr);
  EXPECT_STREQ(g_process.szLaunchTarget, kAccountDocument);
  EXPECT_EQ(g_process.nLaunchKind, kLaunchDocument);
  EXPECT_STREQ(g_process.szCdRequestPhrase, kDefaultCdPhrase);
  EXPECT_EQ(g_process.nSkipBrowser, 0);
  EXPECT_TRUE(home.Dialogs(testpc::kWelcomeTemplate).empty());
}

// A launch document must be a file, named exactly: a pattern or a folder is
// refused as a missing document is.
TEST(LaunchConfiguration, TheLaunchDocumentIsAFileNamedExactly) {
  const struct {
    const char* target;
    bool valid;
  } cases[] = {
      {"D:\\plaxium\\NewAccnt.pxi", true},
      {"D:\\plaxium\\*", false},
      {"D:\\plaxium\\*.pxi", false},
      {"D:\\plaxium\\NewAccnt.px?", false},
      {"D:\\plaxium", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    LauncherPc home;
    home.InsertCd();
    home.SetLauncherValue("ZORT", std::string("1", 2));
    home.WriteConfig(std::string("[PLAXINOW]\nMODE=PXI_LAUNCH\nPARAM=") + c.target + "\n" + kPhraseAndSkip);
    home.pc.user().Answer(kVerifyCaption, IDOK);

    home.RunStartUp();

    EXPECT_STREQ(g_process.szLaunchTarget, c.valid ? c.target : kAccountDocument);
    EXPECT_EQ(home.MessageBoxes(kVerifyCaption).size(), c.valid ? 0u : 1u);
    EXPECT_STREQ(g_process.szCdRequestPhrase, c.valid ? kConfiguredPhrase : kDefaultCdPhrase);
  }
}

// PARAM is the launch target whole or not at all: one too long for its 259
// characters is refused, never cut to something it does not name.
TEST(LaunchConfiguration, AParamTooLongForTheLaunchTargetIsRefused) {
  const struct {
    size_t length;
    bool valid;
  } cases[] = {{258, true}, {259, true}, {260, false}, {300, false}, {65000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    const std::string address = "http://www.plaxium.com/" + std::string(c.length - 23, 'a');
    LauncherPc home;
    home.InsertCd();
    home.SetLauncherValue("ZORT", std::string("1", 2));
    home.WriteConfig("[PLAXINOW]\nMODE=WEB_LAUNCH\nPARAM=" + address + "\n" + kPhraseAndSkip);

    home.RunStartUp();

    EXPECT_EQ(g_process.szLaunchTarget, c.valid ? address : std::string(kAccountDocument));
    EXPECT_EQ(g_process.nLaunchKind, c.valid ? kLaunchWebAddress : kLaunchDocument);
    EXPECT_STREQ(g_process.szCdRequestPhrase, c.valid ? kConfiguredPhrase : kDefaultCdPhrase);
  }
}

struct SettingCase {
  const char* name;
  const char* extraLines;
  const char* phrase;
  int skipBrowser;
};

TEST(LaunchConfiguration, CdRequestPhraseAndSkipBrowser) {
  const SettingCase cases[] = {
      {"neither", "", kDefaultCdPhrase, 0},
      {"a phrase", "CD_REQUEST_PHRASE=Put the disc in, please.\n", kConfiguredPhrase, 0},
      // An empty phrase is filled in by the main dialog.
      {"an empty phrase", "CD_REQUEST_PHRASE=\n", testpc::kFallbackCdPhrase, 0},
      {"SKIPBROWSER 2", "SKIPBROWSER=2\n", kDefaultCdPhrase, 1},
      {"SKIPBROWSER 1 and letters", "SKIPBROWSER=1abc\n", kDefaultCdPhrase, 1},
      {"SKIPBROWSER 0", "SKIPBROWSER=0\n", kDefaultCdPhrase, 0},
      {"SKIPBROWSER letters then 1", "SKIPBROWSER=yes1\n", kDefaultCdPhrase, 0},
      {"SKIPBROWSER beyond any number", "SKIPBROWSER=99999999999999999999\n", kDefaultCdPhrase, 1},
  };
  for (const SettingCase& c : cases) {
    SCOPED_TRACE(c.name);
    LauncherPc home;
    home.InsertCd();
    home.SetLauncherValue("ZORT", std::string("1", 2));
    home.WriteConfig(std::string("[PLAXINOW]\nMODE=WEB_LAUNCH\nPARAM=http://www.plaxium.com/\n") + c.extraLines);

    home.RunStartUp();

    EXPECT_STREQ(g_process.szCdRequestPhrase, c.phrase);
    EXPECT_EQ(g_process.nSkipBrowser, c.skipBrowser);
  }
}

TEST(LaunchConfiguration, ReadsTheFileBesideTheExecutableNotOnTheMedia) {
  LauncherPc home;
  home.InsertCd();
  home.pc.drives().WriteFile("D:\\PLAXINOW.INI", "[PLAXINOW]\nMODE=WEB_LAUNCH\nPARAM=http://media.example/\n");

  home.RunStartUp();

  EXPECT_STREQ(g_process.szLaunchTarget, kAccountDocument);
}

struct WelcomeCase {
  const char* name;
  bool zortPresent;
  std::string zort;
  bool welcomeShown;
};

TEST(LaunchConfiguration, TheStoredWelcomeChoiceDecidesTheWelcomeDialog) {
  const WelcomeCase cases[] = {
      {"1", true, std::string("1", 2), false},
      {"1 without terminator", true, "1", false},
      // Every byte of a value that fills the 8 bytes read is parsed.
      {"8 bytes ending in 1", true, "00000001", false},
      {"0", true, std::string("0", 2), true},
      {"empty", true, std::string(1, '\0'), true},
      {"missing", false, "", true},
  };
  for (const WelcomeCase& c : cases) {
    SCOPED_TRACE(c.name);
    LauncherPc home;
    home.InsertCd();
    home.WriteConfig("[PLAXINOW]\nMODE=WEB_LAUNCH\nPARAM=http://www.plaxium.com/\n");
    if (c.zortPresent) home.SetLauncherValue("ZORT", c.zort);
    if (c.welcomeShown) home.pc.user().OnDialog(testpc::kWelcomeCaption).Click(IDOK);

    home.RunStartUp();

    EXPECT_EQ(home.Dialogs(testpc::kWelcomeTemplate).size(), c.welcomeShown ? 1u : 0u);
    EXPECT_STREQ(g_process.szLaunchTarget, "http://www.plaxium.com/");
  }
}

}  // namespace
