// The framework's own text code: the bounded formatter and CString.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "framework/cstring.h"
#include "framework/text_format.h"

namespace {

std::string Formatted(size_t capacity, int* length, const char* format, ...) {
  std::string target(capacity + 1, '#');
  va_list arguments;
  va_start(arguments, format);
  *length = FormatTextV(target.data(), capacity, format, arguments);
  va_end(arguments);
  EXPECT_EQ(target[capacity], '#') << "written past the capacity";
  return capacity == 0 ? std::string() : std::string(target.c_str());
}

struct FormatCase {
  const char* expected;
  std::string result;
};

TEST(FrameworkText, FormatsEveryConversionItKnows) {
  int length = 0;
  const FormatCase cases[] = {
      {"plain text", Formatted(64, &length, "plain text")},
      {"D:\\plaxium\\setup.exe -i 16", Formatted(64, &length, "%s\\%s -i %d", "D:", "plaxium\\setup.exe", 16)},
      {"-2147483648 2147483647 0", Formatted(64, &length, "%d %d %d", -2147483647 - 1, 2147483647, 0)},
      {"4294967295 ff FF", Formatted(64, &length, "%u %x %X", 4294967295u, 255u, 255u)},
      {"[  7][7  ][007][-07][x  ]", Formatted(64, &length, "[%3d][%-3d][%03d][%03d][%-3c]", 7, 7, 7, -7, 'x')},
      {"[  ab][ab  ][  ab]", Formatted(64, &length, "[%4s][%-4s][%04s]", "ab", "ab", "ab")},
      {"100% (null)", Formatted(64, &length, "100%% %s", static_cast<const char*>(nullptr))},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(c.result, c.expected);
}

TEST(FrameworkText, CutsToTheCapacityAndCountsTheWhole) {
  int length = 0;
  EXPECT_EQ(Formatted(8, &length, "%s-%d", "PLAXIUM", 12345), "PLAXIUM");
  EXPECT_EQ(length, 13);
  EXPECT_EQ(Formatted(1, &length, "%d", 42), "");
  EXPECT_EQ(length, 2);
  EXPECT_EQ(Formatted(0, &length, "%d", 42), "");
  EXPECT_EQ(length, 2);
  EXPECT_EQ(Formatted(3, &length, "%d", 42), "42");
  EXPECT_EQ(length, 2);
}

TEST(FrameworkText, AnUnknownConversionLeavesTheTargetEmpty) {
  int length = 0;
  EXPECT_EQ(Formatted(16, &length, "ab%ld", 5L), "");
  EXPECT_EQ(length, -1);
}

TEST(FrameworkText, CStringGrowsForWhateverItHolds) {
  CString text("Plaxium");
  text += text;
  text += ' ';
  text += static_cast<const char*>(text) + 7;
  EXPECT_EQ(text, "PlaxiumPlaxium Plaxium ");

  const std::string longName(3000, 'x');
  CString formatted;
  formatted.Format("%s:%d", longName.c_str(), 7);
  EXPECT_EQ(std::string(formatted), longName + ":7");
  EXPECT_EQ(formatted.GetLength(), 3002);

  CString copy = formatted;
  formatted.Empty();
  EXPECT_TRUE(formatted.IsEmpty());
  EXPECT_EQ(copy.GetLength(), 3002);
  EXPECT_EQ(CString("a") + copy + "b", ("a" + longName + ":7b").c_str());
}

TEST(FrameworkText, CStringBufferEndsWhereItIsReleased) {
  CString text("old");
  char* buffer = text.GetBuffer(20);
  EXPECT_STREQ(buffer, "old");
  memcpy(buffer, "new text\0rest", 13);
  text.ReleaseBuffer();
  EXPECT_EQ(text, "new text");
  EXPECT_EQ(text.GetLength(), 8);

  text.GetBuffer(4);
  text.ReleaseBuffer(3);
  EXPECT_EQ(text, "new");
}

}  // namespace
