// GetPrivateProfileStringA on real initialisation files: names, blanks,
// quotes, defaults, empty values and truncation.
#include <cstring>
#include <string>

#include "fixture.h"

namespace {

constexpr char kIni[] =
    "[Sect]\r\n"
    "Key=value  \r\n"
    "  Spaced  =  padded value  \r\n"
    "Empty=\r\n"
    "Quoted=\"q v\"\r\n"
    "Half=\"q\r\n"
    "Single='s'\r\n"
    "NoEquals\r\n"
    "Dup=first\r\n"
    "Dup=second\r\n"
    "Pair = a=b\r\n"
    "[ Other ]\r\n"
    "K=o\r\n"
    "[sect]\r\n"
    "Later=l\r\n"
    "[Lf]\n"
    "K=lf\n";

class ProfileTest : public ConformanceTest {
 protected:
  void SetUp() override {
    path_ = Scratch() + "\\test.ini";
    PutFile(path_, kIni);
  }
  std::string path_;
};

TEST_F(ProfileTest, ReadsValuesAsWindowsDoes) {
  struct Case {
    const char* section;
    const char* key;
    const char* defaultText;
    DWORD size;
    DWORD result;
    const char* text;
  };
  const Case cases[] = {
      {"Sect", "Key", "d", 64, 5, "value"},
      {"SECT", "key", "d", 64, 5, "value"},
      {"Sect", "Spaced", "d", 64, 12, "padded value"},
      {"Sect", "Empty", "d", 64, 0, ""},
      {"Sect", "Quoted", "d", 64, 3, "q v"},
      {"Sect", "Half", "d", 64, 2, "\"q"},
      {"Sect", "Single", "d", 64, 1, "s"},
      {"Sect", "NoEquals", "d", 64, 1, "d"},
      {"Sect", "Dup", "d", 64, 5, "first"},
      {"Sect", "Pair", "d", 64, 3, "a=b"},
      {"Other", "K", "d", 64, 1, "o"},
      {"Sect", "Later", "d", 64, 1, "d"},
      {"Lf", "K", "d", 64, 2, "lf"},
      {"Sect", "Missing", "def  ", 64, 3, "def"},
      {"Sect", "Missing", "  lead", 64, 6, "  lead"},
      {"Sect", "Missing", nullptr, 64, 0, ""},
      {"Nosection", "Key", "d", 64, 1, "d"},
      {"Sect", "Key", "d", 5, 4, "valu"},
      {"Sect", "Key", "d", 6, 5, "value"},
      {"Sect", "Key", "d", 1, 0, ""},
      {"Sect", "Missing", "default", 4, 3, "def"},
      {"Sect", "Quoted", "d", 3, 2, "q "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("[") + c.section + "] " + c.key + " size " + std::to_string(c.size));
    char buffer[80];
    std::memset(buffer, '#', sizeof(buffer));
    EXPECT_EQ(c.result, GetPrivateProfileStringA(c.section, c.key, c.defaultText, buffer, c.size, path_.c_str()));
    EXPECT_STREQ(c.text, buffer);
    EXPECT_EQ('#', buffer[c.size]) << "nothing written past the buffer";
  }
}

// A value longer than the buffer is cut to size - 1 characters and returns
// size - 1, as one that fits it exactly does: only a larger buffer tells the
// two apart.
TEST_F(ProfileTest, ALongValueIsCutToTheBufferLessOne) {
  const std::string exact(259, 'e');
  const std::string longer(300, 'l');
  const std::string path = Scratch() + "\\long.ini";
  PutFile(path, "[Sect]\r\nExact=" + exact + "\r\nLonger=" + longer + "\r\n");
  struct Case {
    const char* key;
    DWORD size;
    std::string text;
  };
  const Case cases[] = {
      {"Exact", 260, exact},
      {"Exact", 261, exact},
      {"Longer", 260, longer.substr(0, 259)},
      {"Longer", 261, longer.substr(0, 260)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " into " + std::to_string(c.size));
    char buffer[320];
    std::memset(buffer, '#', sizeof(buffer));
    EXPECT_EQ(c.text.size(), GetPrivateProfileStringA("Sect", c.key, "d", buffer, c.size, path.c_str()));
    EXPECT_EQ(c.text, buffer);
    EXPECT_EQ('#', buffer[c.size]) << "nothing written past the buffer";
  }
}

TEST_F(ProfileTest, SizeZeroWritesNothing) {
  char buffer[8];
  std::memset(buffer, '#', sizeof(buffer));
  EXPECT_EQ(0u, GetPrivateProfileStringA("Sect", "Key", "d", buffer, 0, path_.c_str()));
  EXPECT_EQ('#', buffer[0]);
}

TEST_F(ProfileTest, AMissingFileGivesTheDefault) {
  struct Case {
    std::string file;
    DWORD error;
  };
  const Case cases[] = {
      {Scratch() + "\\none.ini", ERROR_FILE_NOT_FOUND},
      {Scratch() + "\\nodir\\none.ini", ERROR_PATH_NOT_FOUND},
  };
  for (const Case& c : cases) {
    char buffer[16];
    SetLastError(0xdeadbeef);
    EXPECT_EQ(4u, GetPrivateProfileStringA("Sect", "Key", "dflt  ", buffer, sizeof(buffer), c.file.c_str())) << c.file;
    EXPECT_STREQ("dflt", buffer);
    EXPECT_EQ(c.error, GetLastError()) << c.file;
  }
}

}  // namespace
