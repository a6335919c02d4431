// The shell's ShellExecuteA as a program uses it to open a document or a web
// address: a file that is not there is not opened, and the result, a number
// of 32 or less, says why.
#include <initializer_list>
#include <string>

#include "fixture.h"

namespace {

using ShellTest = ConformanceTest;

TEST_F(ShellTest, AMissingFileIsNotFound) {
  const std::string missing = Scratch() + "\\account.pxi";
  for (const char* verb : {"open", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(verb ? verb : "the default verb");
    const HINSTANCE result = ShellExecuteA(nullptr, verb, missing.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    EXPECT_EQ(UINT_PTR{ERROR_FILE_NOT_FOUND}, reinterpret_cast<UINT_PTR>(result));
  }
}

}  // namespace
