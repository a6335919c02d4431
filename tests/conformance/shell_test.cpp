// The shell's ShellExecuteA as a program uses it to open a document or a web
// address: reached through "shell32.dll", loaded from the system directory by
// its full path; a file that is not there is not opened, and the result, a
// number of 32 or less, says why.
#include <initializer_list>
#include <string>

#include "fixture.h"

namespace {

using ShellTest = ConformanceTest;

using ShellExecuteFunction = decltype(&ShellExecuteA);

TEST_F(ShellTest, AMissingFileIsNotFound) {
  char directory[MAX_PATH] = {};
  ASSERT_NE(0u, GetSystemDirectoryA(directory, sizeof(directory)));
  const HMODULE shell = LoadLibraryA((std::string(directory) + "\\shell32.dll").c_str());
  ASSERT_NE(nullptr, shell);
  const auto shellExecute =
      reinterpret_cast<ShellExecuteFunction>(reinterpret_cast<void (*)()>(GetProcAddress(shell, "ShellExecuteA")));
  ASSERT_NE(nullptr, shellExecute);
  const std::string missing = Scratch() + "\\account.pxi";
  for (const char* verb : {"open", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(verb ? verb : "the default verb");
    const HINSTANCE result = shellExecute(nullptr, verb, missing.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    EXPECT_EQ(UINT_PTR{ERROR_FILE_NOT_FOUND}, reinterpret_cast<UINT_PTR>(result));
  }
  EXPECT_TRUE(FreeLibrary(shell));
}

}  // namespace
