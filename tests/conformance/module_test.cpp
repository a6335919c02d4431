// The running program's own module: its path with GetModuleFileNameA's
// truncation rules, its command line, and libraries that are not there.
#include <cstring>
#include <string>

#include "fixture.h"

namespace {

using ModuleTest = ConformanceTest;

std::string OwnPath() {
  char path[MAX_PATH + 1] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  return path;
}

TEST_F(ModuleTest, FileNameFitsOrIsCutWithoutTerminator) {
  const std::string path = OwnPath();
  const DWORD length = static_cast<DWORD>(path.size());
  ASSERT_GT(length, 6u);
  EXPECT_EQ(':', path[1]) << path;

  struct Case {
    DWORD size;
    DWORD result;
    DWORD copied;
    bool terminated;
  };
  const Case cases[] = {
      {length + 1, length, length, true},
      {length, length, length, false},
      {5, 5, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("size " + std::to_string(c.size));
    char buffer[MAX_PATH + 2];
    std::memset(buffer, '#', sizeof(buffer));
    SetLastError(0xdeadbeef);
    EXPECT_EQ(c.result, GetModuleFileNameA(nullptr, buffer, c.size));
    EXPECT_EQ(path.substr(0, c.copied), std::string(buffer, c.copied));
    EXPECT_EQ(c.terminated ? '\0' : '#', buffer[c.copied]);
    if (!c.terminated) {
      EXPECT_EQ(DWORD{ERROR_INSUFFICIENT_BUFFER}, GetLastError());
    }
  }

  char buffer[4];
  std::memset(buffer, '#', sizeof(buffer));
  SetLastError(0xdeadbeef);
  EXPECT_EQ(0u, GetModuleFileNameA(nullptr, buffer, 0));
  EXPECT_EQ('#', buffer[0]);
  EXPECT_EQ(DWORD{ERROR_INSUFFICIENT_BUFFER}, GetLastError());
}

TEST_F(ModuleTest, AnUnknownModuleHasNoFileName) {
  char buffer[16];
  SetLastError(0xdeadbeef);
  EXPECT_EQ(0u, GetModuleFileNameA(reinterpret_cast<HMODULE>(static_cast<uintptr_t>(0x12340000)), buffer,
                                   sizeof(buffer)));
  EXPECT_EQ(DWORD{ERROR_MOD_NOT_FOUND}, GetLastError());
}

TEST_F(ModuleTest, TheCommandLineStartsWithTheQuotedPath) {
  const std::string line = GetCommandLineA();
  const std::string quoted = "\"" + OwnPath() + "\"";
  EXPECT_EQ(quoted, line.substr(0, quoted.size())) << line;
  EXPECT_EQ(GetModuleHandleA(nullptr), GetModuleHandleA(nullptr)) << "one instance handle";
  EXPECT_NE(nullptr, GetModuleHandleA(nullptr));
}

TEST_F(ModuleTest, AMissingLibraryIsNotLoaded) {
  for (const char* name : {"nosuchlib.dll", "nosuchlib", "C:\\nodir\\nosuchlib.dll"}) {
    SetLastError(0xdeadbeef);
    EXPECT_EQ(nullptr, LoadLibraryA(name)) << name;
    EXPECT_EQ(DWORD{ERROR_DLL_NOT_FOUND}, GetLastError()) << name;
  }
}

}  // namespace
