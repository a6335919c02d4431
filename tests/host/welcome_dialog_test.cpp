// The welcome dialog: its check box becomes the stored welcome choice, its
// buttons decide whether the launcher goes on, and its picture is drawn
// through a palette of the bitmap's own colours.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/welcome_picture.h"
#include "support/launcher_pc.h"

namespace {

using testpc::LauncherPc;
using testpc::kWelcomeCaption;

constexpr int kDontShowBox = 1000;
constexpr const char kConfig[] = "[PLAXINOW]\nMODE=WEB_LAUNCH\nPARAM=http://www.plaxium.com/\n";

// A PC with the CD in, the configuration file beside the launcher and no
// stored welcome choice.
struct WelcomePc : LauncherPc {
  WelcomePc() {
    InsertCd();
    WriteConfig(kConfig);
  }
};

struct ChoiceCase {
  const char* name;
  std::function<void(win95::DialogScript&)> actions;
  std::string stored;  // "ZORT" afterwards
  bool shownAgain;
};

TEST(WelcomeDialog, ContinueStoresTheCheckBoxAsTheWelcomeChoice) {
  const ChoiceCase cases[] = {
      {"ticked", [](win95::DialogScript& s) { s.Tick(kDontShowBox).Click(IDOK); }, std::string("1", 2), false},
      {"ticked and unticked", [](win95::DialogScript& s) { s.Tick(kDontShowBox).Untick(kDontShowBox).Click(IDOK); },
       std::string("0", 2), true},
      {"untouched", [](win95::DialogScript& s) { s.Click(IDOK); }, std::string(1, '\0'), true},
      {"ticked, then Enter", [](win95::DialogScript& s) { s.Tick(kDontShowBox).PressEnter(); }, std::string("1", 2),
       false},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    WelcomePc home;
    c.actions(home.pc.user().OnDialog(kWelcomeCaption));

    home.RunStartUp();

    EXPECT_EQ(home.LauncherValue("ZORT"), c.stored) << testpc::Bytes(home.LauncherValue("ZORT").value_or(""));
    EXPECT_EQ(home.Dialogs(testpc::kMainTemplate).size(), 1u);

    if (c.shownAgain) home.pc.user().OnDialog(kWelcomeCaption).Click(IDOK);
    home.RunStartUp();
    EXPECT_EQ(home.Dialogs(testpc::kWelcomeTemplate).size(), c.shownAgain ? 2u : 1u);
  }
}

TEST(WelcomeDialog, UntouchedBoxStoresBackTheChoiceRead) {
  WelcomePc home;
  home.SetLauncherValue("ZORT", "0");
  home.pc.user().OnDialog(kWelcomeCaption).Click(IDOK);

  home.RunStartUp();

  EXPECT_EQ(home.LauncherValue("ZORT"), std::string("0", 2));
}

TEST(WelcomeDialog, CancelOrEscapeStoresNothingAndEnds) {
  const std::function<void(win95::DialogScript&)> endings[] = {
      [](win95::DialogScript& s) { s.Tick(kDontShowBox).Click(IDCANCEL); },
      [](win95::DialogScript& s) { s.Tick(kDontShowBox).PressEscape(); },
  };
  for (const auto& ending : endings) {
    WelcomePc home;
    ending(home.pc.user().OnDialog(kWelcomeCaption));

    home.RunStartUp();

    EXPECT_FALSE(home.LauncherValue("ZORT").has_value());
    ASSERT_EQ(home.Dialogs(testpc::kWelcomeTemplate).size(), 1u);
    EXPECT_EQ(home.Dialogs(testpc::kWelcomeTemplate)[0].result, IDCANCEL);
    EXPECT_TRUE(home.Dialogs(testpc::kMainTemplate).empty());
  }
}

TEST(WelcomeDialog, HasNoCloseBoxAndStartsUnticked) {
  WelcomePc home;
  HWND shown = nullptr;
  bool hadSystemMenu = true;
  bool ticked = true;
  home.pc.user().OnDialog(kWelcomeCaption).Wait(1000).Click(IDOK);
  home.pc.clock().Schedule(500, [&] {
    shown = FindWindowA(nullptr, kWelcomeCaption);
    if (shown == nullptr) return;
    hadSystemMenu = (GetWindowLongA(shown, GWL_STYLE) & WS_SYSMENU) != 0;
    ticked = IsDlgButtonChecked(shown, kDontShowBox) == BST_CHECKED;
  });

  home.RunStartUp();

  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(hadSystemMenu);
  EXPECT_FALSE(ticked);
}

TEST(WelcomeDialog, DrawsThePictureThroughItsOwnPalette) {
  WelcomePc home;
  home.pc.user().OnDialog(kWelcomeCaption).Click(IDOK);

  home.RunStartUp();

  const auto& calls = home.pc.screen().gdiCalls();
  int palettesCreated = 0;
  int palettesDeleted = 0;
  int draws = 0;
  HGDIOBJ palette = nullptr;
  for (const win95::GdiCall& call : calls) {
    switch (call.op) {
      case win95::GdiOp::kCreatePalette:
        ++palettesCreated;
        palette = call.object;
        EXPECT_EQ(call.entries.size(), 256u);
        break;
      case win95::GdiOp::kSelectPalette:
        EXPECT_EQ(call.object, palette);
        EXPECT_FALSE(call.forceBackground);
        break;
      case win95::GdiOp::kSetDIBitsToDevice:
        ++draws;
        EXPECT_EQ(call.dib.xDest, 12);
        EXPECT_EQ(call.dib.yDest, 14);
        EXPECT_EQ(call.dib.width, 216u);
        EXPECT_EQ(call.dib.height, 216u);
        EXPECT_EQ(call.dib.lines, 216u);
        EXPECT_EQ(call.dib.startScan, 0u);
        EXPECT_EQ(call.dib.bitsOffset, 40 + 4 * 256);
        EXPECT_EQ(call.dib.colorUse, static_cast<UINT>(DIB_RGB_COLORS));
        break;
      case win95::GdiOp::kDeleteObject:
        ++palettesDeleted;
        EXPECT_EQ(call.object, palette);
        EXPECT_TRUE(call.succeeded);
        break;
      default:
        break;
    }
  }
  EXPECT_EQ(palettesCreated, 1);
  EXPECT_EQ(palettesDeleted, 1);
  EXPECT_GE(draws, 1);
}

// A launcher whose picture cannot be found paints the dialog without it and
// works as before.
TEST(WelcomeDialog, WorksWithoutItsPicture) {
  WelcomePc home;
  home.pc.user().OnDialog(kWelcomeCaption).Tick(kDontShowBox).Click(IDOK);
  home.pc.user().Answer(testpc::kGreetingCaption, IDCANCEL);

  home.pc.Run(testpc::LauncherImageWithout(RT_BITMAP, MAKEINTRESOURCEA(106)), home.launcherPath);

  ASSERT_EQ(home.Dialogs(testpc::kWelcomeTemplate).size(), 1u);
  EXPECT_EQ(home.Dialogs(testpc::kWelcomeTemplate)[0].result, IDOK);
  EXPECT_EQ(home.LauncherValue("ZORT"), std::string("1", 2));
  EXPECT_EQ(home.Dialogs(testpc::kMainTemplate).size(), 1u);
  int paints = 0;
  for (const win95::GdiCall& call : home.pc.screen().gdiCalls()) {
    EXPECT_NE(call.op, win95::GdiOp::kCreatePalette);
    EXPECT_NE(call.op, win95::GdiOp::kSetDIBitsToDevice);
    if (call.op == win95::GdiOp::kBeginPaint) ++paints;
  }
  EXPECT_GE(paints, 1);
}

TEST(WelcomeDialog, PaletteEntriesFollowTheBitmapHeader) {
  struct Case {
    DWORD colorsUsed;
    WORD bitCount;
    int expected;
  };
  const Case cases[] = {
      {0, 1, 2}, {0, 4, 16}, {0, 8, 256}, {0, 24, 0}, {0, 16, 7}, {0, 32, 7}, {200, 8, 200}, {5, 24, 5},
  };
  for (const Case& c : cases) {
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof(header);
    header.biClrUsed = c.colorsUsed;
    header.biBitCount = c.bitCount;
    EXPECT_EQ(PaletteEntryCount(header, 7), c.expected) << "biClrUsed " << c.colorsUsed << ", " << c.bitCount
                                                        << " bits";
  }
}

}  // namespace
