// Drive and file calls: drive strings and types, file search with wildcards,
// attributes, copies, and the Windows directories.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "fixture.h"

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::vector<std::string> DriveRoots() {
  char buffer[128];
  const DWORD length = GetLogicalDriveStringsA(sizeof(buffer), buffer);
  std::vector<std::string> roots;
  for (const char* root = buffer; root < buffer + length && *root != '\0'; root += std::strlen(root) + 1) {
    roots.emplace_back(root);
  }
  return roots;
}

using FilesTest = ConformanceTest;

TEST_F(FilesTest, DriveStringsListRootsWithTerminatorsAndOneMore) {
  char buffer[128];
  std::memset(buffer, '#', sizeof(buffer));
  const DWORD length = GetLogicalDriveStringsA(sizeof(buffer), buffer);
  ASSERT_GT(length, 0u);
  ASSERT_EQ(0u, length % 4) << "every root is \"X:\\\" and its terminator";
  for (DWORD at = 0; at < length; at += 4) {
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(buffer[at]))) << at;
    EXPECT_EQ(std::string(":\\"), std::string(buffer + at + 1, 2)) << at;
    EXPECT_EQ('\0', buffer[at + 3]) << at;
  }
  EXPECT_EQ('\0', buffer[length]) << "the list ends with one more terminator";
  EXPECT_EQ('#', buffer[length + 1]) << "nothing written past it";
  const std::vector<std::string> roots = DriveRoots();
  EXPECT_NE(roots.end(), std::find(roots.begin(), roots.end(), "C:\\"));

  std::memset(buffer, '#', sizeof(buffer));
  EXPECT_EQ(length + 1, GetLogicalDriveStringsA(length, buffer)) << "too small: the size needed, with terminator";
  EXPECT_EQ('#', buffer[0]) << "and nothing copied";
  EXPECT_EQ(length, GetLogicalDriveStringsA(length + 1, buffer));
  EXPECT_EQ(length + 1, GetLogicalDriveStringsA(0, nullptr));
}

TEST_F(FilesTest, DriveTypeOfRootsAndOfLettersNotMapped) {
  for (const char* root : {"C:\\", "C:", "c:\\"}) EXPECT_EQ(UINT{DRIVE_FIXED}, GetDriveTypeA(root)) << root;
  const std::vector<std::string> roots = DriveRoots();
  std::string unmapped;
  for (char letter = 'Y'; letter > 'C' && unmapped.empty(); --letter) {
    const std::string root = std::string(1, letter) + ":\\";
    if (std::find(roots.begin(), roots.end(), root) == roots.end()) unmapped = root;
  }
  ASSERT_FALSE(unmapped.empty());
  EXPECT_EQ(UINT{DRIVE_NO_ROOT_DIR}, GetDriveTypeA(unmapped.c_str())) << unmapped;
  EXPECT_EQ(UINT{DRIVE_NO_ROOT_DIR}, GetDriveTypeA(unmapped.substr(0, 2).c_str())) << unmapped;
  EXPECT_EQ(UINT{DRIVE_NO_ROOT_DIR}, GetDriveTypeA("C")) << "a letter without its colon";
}

class FileSearchTest : public ConformanceTest {
 protected:
  void SetUp() override {
    PutFile(Scratch() + "\\a.txt", "hello");
    PutFile(Scratch() + "\\B.TXT", "x");
    PutFile(Scratch() + "\\abc.ini", "x");
    PutFile(Scratch() + "\\noext", "x");
    MakeFolder(Scratch() + "\\Sub");
  }

  // The names a search finds, letter case kept, in lower-case order (the
  // order of listing is not part of the contract); FindClose checked.
  std::vector<std::string> Found(const std::string& pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((Scratch() + "\\" + pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      names.emplace_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    EXPECT_EQ(DWORD{ERROR_NO_MORE_FILES}, GetLastError()) << pattern;
    EXPECT_TRUE(FindClose(search)) << pattern;
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); });
    return names;
  }
};

TEST_F(FileSearchTest, WildcardsInTheLastComponent) {
  struct Case {
    const char* pattern;
    std::vector<std::string> names;
  };
  const std::vector<std::string> everything = {".", "..", "a.txt", "abc.ini", "B.TXT", "noext", "Sub"};
  const Case cases[] = {
      {"*", everything},
      {"*.*", everything},
      {"*.txt", {"a.txt", "B.TXT"}},
      {"?.TXT", {"a.txt", "B.TXT"}},
      {"a?c.*", {"abc.ini"}},
      {"A.TXT", {"a.txt"}},
      {"noext.*", {"noext"}},
      {"s*", {"Sub"}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.names, Found(c.pattern)) << c.pattern;
}

TEST_F(FileSearchTest, FoundEntriesCarryAttributesAndSizes) {
  WIN32_FIND_DATAA found;
  std::memset(&found, 0xcc, sizeof(found));
  HANDLE search = FindFirstFileA((Scratch() + "\\a.txt").c_str(), &found);
  ASSERT_NE(INVALID_HANDLE_VALUE, search);
  EXPECT_EQ(DWORD{FILE_ATTRIBUTE_ARCHIVE}, found.dwFileAttributes);
  EXPECT_EQ(5u, found.nFileSizeLow);
  EXPECT_EQ(0u, found.nFileSizeHigh);
  FindClose(search);

  search = FindFirstFileA((Scratch() + "\\sub").c_str(), &found);
  ASSERT_NE(INVALID_HANDLE_VALUE, search);
  EXPECT_STREQ("Sub", found.cFileName) << "the name as stored";
  EXPECT_EQ(DWORD{FILE_ATTRIBUTE_DIRECTORY}, found.dwFileAttributes);
  FindClose(search);
}

TEST_F(FileSearchTest, FailedSearchesSayWhetherTheFileOrThePathIsMissing) {
  struct Case {
    std::string pattern;
    DWORD error;
  };
  const Case cases[] = {
      {Scratch() + "\\none*", ERROR_FILE_NOT_FOUND},
      {Scratch() + "\\missing.txt", ERROR_FILE_NOT_FOUND},
      {Scratch() + "\\", ERROR_FILE_NOT_FOUND},
      {"C:\\", ERROR_FILE_NOT_FOUND},
      {Scratch() + "\\nodir\\*.txt", ERROR_PATH_NOT_FOUND},
  };
  for (const Case& c : cases) {
    WIN32_FIND_DATAA found;
    SetLastError(0xdeadbeef);
    EXPECT_EQ(INVALID_HANDLE_VALUE, FindFirstFileA(c.pattern.c_str(), &found)) << c.pattern;
    EXPECT_EQ(c.error, GetLastError()) << c.pattern;
  }
}

TEST_F(FileSearchTest, AttributesOfFilesFoldersAndMissingPaths) {
  struct Case {
    std::string path;
    DWORD attributes;
    DWORD error;
  };
  const Case cases[] = {
      {Scratch() + "\\a.txt", FILE_ATTRIBUTE_ARCHIVE, 0},
      {Scratch() + "\\SUB", FILE_ATTRIBUTE_DIRECTORY, 0},
      {Scratch() + "\\Sub\\", FILE_ATTRIBUTE_DIRECTORY, 0},
      {"C:\\", FILE_ATTRIBUTE_DIRECTORY, 0},
      {Scratch() + "\\Sub\\..\\.\\a.txt", FILE_ATTRIBUTE_ARCHIVE, 0},
      {"C:\\..\\..", FILE_ATTRIBUTE_DIRECTORY, 0},
      {Scratch() + "\\missing", INVALID_FILE_ATTRIBUTES, ERROR_FILE_NOT_FOUND},
      {Scratch() + "\\nodir\\missing", INVALID_FILE_ATTRIBUTES, ERROR_PATH_NOT_FOUND},
      {Scratch() + "\\a.txt\\", INVALID_FILE_ATTRIBUTES, ERROR_PATH_NOT_FOUND},
  };
  for (const Case& c : cases) {
    SetLastError(0xdeadbeef);
    EXPECT_EQ(c.attributes, GetFileAttributesA(c.path.c_str())) << c.path;
    if (c.error != 0) {
      EXPECT_EQ(c.error, GetLastError()) << c.path;
    }
  }
}

TEST_F(FileSearchTest, CopyFileCopiesAndRefusesOrReplacesAnExistingTarget) {
  const std::string copy = Scratch() + "\\copy.txt";
  EXPECT_TRUE(CopyFileA((Scratch() + "\\a.txt").c_str(), copy.c_str(), TRUE));
  EXPECT_EQ("hello", FileText(copy));

  SetLastError(0xdeadbeef);
  EXPECT_FALSE(CopyFileA((Scratch() + "\\B.TXT").c_str(), copy.c_str(), TRUE));
  EXPECT_EQ(DWORD{ERROR_FILE_EXISTS}, GetLastError());
  EXPECT_EQ("hello", FileText(copy));

  EXPECT_TRUE(CopyFileA((Scratch() + "\\b.txt").c_str(), copy.c_str(), FALSE));
  EXPECT_EQ("x", FileText(copy));
}

TEST_F(FileSearchTest, CopyFileFailures) {
  struct Case {
    std::string from;
    std::string to;
    DWORD error;
  };
  const Case cases[] = {
      {Scratch() + "\\missing.txt", Scratch() + "\\d.txt", ERROR_FILE_NOT_FOUND},
      {Scratch() + "\\nodir\\a.txt", Scratch() + "\\d.txt", ERROR_PATH_NOT_FOUND},
      {Scratch() + "\\a.txt", Scratch() + "\\nodir\\d.txt", ERROR_PATH_NOT_FOUND},
      {Scratch() + "\\Sub", Scratch() + "\\d.txt", ERROR_ACCESS_DENIED},
      {Scratch() + "\\a.txt", Scratch() + "\\Sub", ERROR_ACCESS_DENIED},
  };
  for (const Case& c : cases) {
    SetLastError(0xdeadbeef);
    EXPECT_FALSE(CopyFileA(c.from.c_str(), c.to.c_str(), FALSE)) << c.from << " -> " << c.to;
    EXPECT_EQ(c.error, GetLastError()) << c.from << " -> " << c.to;
  }
}

TEST_F(FilesTest, WindowsAndSystemDirectoriesFollowTheSizeRules) {
  for (auto call : {&GetWindowsDirectoryA, &GetSystemDirectoryA}) {
    char buffer[MAX_PATH + 2];
    std::memset(buffer, '#', sizeof(buffer));
    const UINT length = call(buffer, MAX_PATH);
    ASSERT_GT(length, 2u);
    ASSERT_LT(length, UINT{MAX_PATH});
    EXPECT_EQ(length, std::strlen(buffer));
    EXPECT_EQ(':', buffer[1]);
    EXPECT_NE('\\', buffer[length - 1]) << "no trailing backslash";
    EXPECT_EQ(DWORD{FILE_ATTRIBUTE_DIRECTORY}, GetFileAttributesA(buffer)) << buffer;

    std::memset(buffer, '#', sizeof(buffer));
    EXPECT_EQ(length + 1, call(buffer, length)) << "no room for the terminator: the size needed";
    EXPECT_EQ('#', buffer[0]) << "and nothing copied";
    EXPECT_EQ(length, call(buffer, length + 1));
    EXPECT_EQ('\0', buffer[length]);
    EXPECT_EQ('#', buffer[length + 1]);
    EXPECT_EQ(length + 1, call(nullptr, 0));
  }
  char windows[MAX_PATH];
  char system[MAX_PATH];
  GetWindowsDirectoryA(windows, MAX_PATH);
  GetSystemDirectoryA(system, MAX_PATH);
  EXPECT_EQ(0, std::strncmp(windows, system, std::strlen(windows))) << system << " lies in " << windows;
}

}  // namespace
