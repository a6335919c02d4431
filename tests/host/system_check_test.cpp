// The systems the launcher accepts: Windows 95 on a Pentium, or on a 486 at
// the user's choice.
#include <gtest/gtest.h>

#include <string>

#include "support/online_pc.h"

namespace {

using testpc::OnlinePc;

constexpr DWORD kWindows95 = 0xC0000004;  // 4.0, the Windows 95 platform bit
constexpr const char kRefusal[] = "Error Installing Plaxium";
constexpr const char kQuestion[] = "Installing Plaxium";

std::string ProcessorRefusal(const std::string& phrase) {
  return "We are sorry, but we can not install Plaxium.  Plaxium needs Microsoft Windows 95 running on an Intel "
         "Pentium Processor or better to operate.  In some cases a fast 486 may be adequate.\n\n  Unfortuately you "
         "are running a system using " +
         phrase + " and we cannot install on this machine";
}

struct SystemCase {
  const char* name;
  DWORD version;
  WORD architecture;
  DWORD processor;
  int answer486;  // 0: no question expected
  std::string refusal;  // empty: accepted
};

TEST(SystemCheck, TurnsAwayEverySystemButWindows95OnAPentium) {
  const std::string notWindows95 =
      "We are sorry, but Plaxuim has detected you are not running Windows 95. Plaxium does not run on earlier "
      "versions of windows and cannot be installed";
  const SystemCase cases[] = {
      {"Pentium", kWindows95, 0, 586, 0, ""},
      {"486, Yes", kWindows95, 0, 486, IDYES, ""},
      {"486, No", kWindows95, 0, 486, IDNO, ProcessorRefusal("an earlier model Intel chip")},
      {"386", kWindows95, 0, 386, 0, ProcessorRefusal("an earlier model Intel chip")},
      {"Windows 3.1 on a 486", 0x0A03, 0, 486, 0, notWindows95},
      {"MIPS", kWindows95, 1, 4000, 0, ProcessorRefusal("a MIPS chip")},
      {"ALPHA", kWindows95, 2, 21064, 0, ProcessorRefusal("an ALPHA chip")},
      {"Power PC", kWindows95, 3, 601, 0, ProcessorRefusal("a Power PC chip")},
      {"architecture 6", kWindows95, 6, 0, 0, ProcessorRefusal("an unknow chip")},
  };
  for (const SystemCase& c : cases) {
    SCOPED_TRACE(c.name);
    OnlinePc home;
    home.pc.system().SetVersion(c.version);
    home.pc.system().SetProcessor(c.architecture, c.processor);
    if (c.answer486 != 0) home.pc.user().Answer(kQuestion, c.answer486);
    if (!c.refusal.empty()) home.pc.user().Answer(kRefusal, IDOK);
    if (c.refusal.empty()) home.pc.user().Answer(testpc::kGreetingCaption, IDCANCEL);

    home.RunLauncher();

    const auto questions = home.MessageBoxes(kQuestion);
    ASSERT_EQ(questions.size(), c.answer486 != 0 ? 1u : 0u);
    if (!questions.empty()) {
      EXPECT_EQ(questions[0].style, static_cast<UINT>(MB_YESNO));
      EXPECT_EQ(questions[0].owner, nullptr);
      EXPECT_EQ(questions[0].text.rfind("Plaxium has detected you are running Windows 95 on an Intel 486", 0), 0u);
    }
    const auto refusals = home.MessageBoxes(kRefusal);
    ASSERT_EQ(refusals.size(), c.refusal.empty() ? 0u : 1u);
    if (!refusals.empty()) {
      EXPECT_EQ(refusals[0].text, c.refusal);
      EXPECT_EQ(refusals[0].style, static_cast<UINT>(MB_OK));
      EXPECT_EQ(refusals[0].owner, nullptr);
      EXPECT_EQ(home.Dialogs(testpc::kMainTemplate)[0].result, IDCANCEL);
    }
    // The greeting comes only for an accepted system.
    EXPECT_EQ(home.MessageBoxes(testpc::kGreetingCaption).size(), c.refusal.empty() ? 1u : 0u);
  }
}

}  // namespace
