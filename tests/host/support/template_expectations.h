// Checks of a dialog template's controls against what a test expects, in
// template order: id, class, style, no extended style, place, size and text.
#ifndef TESTS_HOST_SUPPORT_TEMPLATE_EXPECTATIONS_H
#define TESTS_HOST_SUPPORT_TEMPLATE_EXPECTATIONS_H

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "win95/dialog_template.h"

namespace testpc {

struct ExpectedControl {
  int id;
  const char* className;
  DWORD style;
  short x, y, cx, cy;
  const char* text;
};

// Ids compare as 16 bits: a plain template keeps them so, an extended one
// as 32 (IDC_STATIC reads 65535 from one and -1 from the other).
inline void ExpectControls(const win95::DialogTemplate& dialog, const std::vector<ExpectedControl>& expected) {
  ASSERT_EQ(expected.size(), dialog.items.size());
  for (size_t i = 0; i < dialog.items.size(); ++i) {
    SCOPED_TRACE("control " + std::to_string(i) + ", id " + std::to_string(expected[i].id));
    const win95::DialogItemTemplate& item = dialog.items[i];
    EXPECT_EQ(static_cast<WORD>(expected[i].id), static_cast<WORD>(item.id));
    EXPECT_EQ(expected[i].className, item.className);
    EXPECT_EQ(expected[i].style, item.style) << std::hex << item.style;
    EXPECT_EQ(DWORD{0}, item.exStyle);
    EXPECT_EQ(expected[i].x, item.rect.x);
    EXPECT_EQ(expected[i].y, item.rect.y);
    EXPECT_EQ(expected[i].cx, item.rect.cx);
    EXPECT_EQ(expected[i].cy, item.rect.cy);
    EXPECT_EQ(expected[i].text, item.text);
  }
}

}  // namespace testpc

#endif  // TESTS_HOST_SUPPORT_TEMPLATE_EXPECTATIONS_H
