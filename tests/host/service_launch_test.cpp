// The launch of the service through the shell, and what a failed launch
// tells the user.
#include <gtest/gtest.h>

#include <string>

#include "support/online_pc.h"

namespace {

using testpc::OnlinePc;

constexpr const char kLaunchCaption[] = "PlaxiNow";
constexpr DWORD kTopBitSet = 0x80000000u;

// An online PC with the service installed whose launcher opens `target`:
// a web address from the configuration file, or a launch document pending
// in the launcher key.
struct InstalledPc : OnlinePc {
  explicit InstalledPc(bool document) {
    InstallProduct();
    if (document) SetLauncherValue("POIT", "PXI_LAUNCH D:\\plaxium\\NewAccnt.pxi");
    pc.user().Answer(testpc::kGreetingCaption, IDOK);
  }
};

TEST(ServiceLaunch, ResultsAboveThirtyTwoAreSuccess) {
  for (bool document : {false, true}) {
    for (DWORD result : {DWORD{33}, kTopBitSet}) {
      SCOPED_TRACE(std::string(document ? "document, " : "web address, ") + std::to_string(result));
      InstalledPc home(document);
      home.pc.shell().SetResult(result);

      home.RunLauncher();

      ASSERT_EQ(home.pc.shell().Executions().size(), 1u);
      EXPECT_EQ(home.pc.shell().Executions()[0].file,
                std::string(document ? "D:\\plaxium\\NewAccnt.pxi" : testpc::kServiceAddress));
      EXPECT_TRUE(home.MessageBoxes(kLaunchCaption).empty());
      EXPECT_EQ(home.setupRuns, 0);
      EXPECT_EQ(home.LauncherValue("NARF"), std::string(document ? "0" : "3", 2));
    }
  }
}

TEST(ServiceLaunch, AWebAddressThatCannotBeOpenedIsToldOnce) {
  InstalledPc home(false);
  home.pc.shell().SetResult(32);
  home.pc.user().Answer(kLaunchCaption, IDOK);

  home.RunLauncher();

  const auto told = home.MessageBoxes(kLaunchCaption);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].text, "We cannot find your Web Browser or it is not registered to handle launching URL's");
  EXPECT_EQ(told[0].style, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
  EXPECT_EQ(told[0].ownerCaption, "Plaxium Installation");
  EXPECT_EQ(home.pc.shell().Executions().size(), 1u);
  EXPECT_EQ(home.LauncherValue("NARF"), std::string("3", 2));
}

TEST(ServiceLaunch, ADocumentThatCannotBeOpenedOffersToReinstall) {
  for (int answer : {IDYES, IDNO}) {
    SCOPED_TRACE(answer == IDYES ? "Yes" : "No");
    InstalledPc home(true);
    home.pc.shell().SetResult(32);
    home.pc.user().Answer(kLaunchCaption, answer);

    home.RunLauncher();

    const auto told = home.MessageBoxes(kLaunchCaption);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].text.rfind("Unable to launch Plaxium!\n\nEven though all of the necessary registry entries", 0),
              0u);
    EXPECT_EQ(told[0].style, static_cast<UINT>(MB_YESNO | MB_ICONEXCLAMATION));
    // Yes runs the setup again; the launch is never tried a second time.
    EXPECT_EQ(home.setupRuns, answer == IDYES ? 1 : 0);
    EXPECT_EQ(home.pc.shell().Executions().size(), 1u);
    EXPECT_EQ(home.LauncherValue("NARF"), std::string("0", 2));
  }
}

}  // namespace
