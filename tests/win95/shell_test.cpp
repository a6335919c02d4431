// The simulated PC's shell: ShellExecuteA returns the result a test sets, as
// 32-bit Windows hands it out, and keeps a record of every call; until a
// result is set, existing files and web addresses open.
#include <gtest/gtest.h>

#include <windows.h>

#include "scratch_pc.h"
#include "win95/drives.h"
#include "win95/shell.h"

namespace {

constexpr char kAddress[] = "http://www.plaxium.com/";

TEST(Win95ShellTest, ReturnsTheResultSetAsThirtyTwoBitWindowsDoes) {
  struct Case {
    DWORD set;
    bool negativeAsSigned;  // how a program that compares the handle as a signed number sees it
  };
  const Case cases[] = {{2, false}, {31, false}, {32, false}, {33, false}, {0x80000021u, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    ScratchPc scratch;
    scratch.pc().shell().SetResult(c.set);
    const HINSTANCE result = ShellExecuteA(nullptr, "open", kAddress, nullptr, nullptr, SW_SHOWNORMAL);
    EXPECT_EQ(c.set, static_cast<DWORD>(reinterpret_cast<UINT_PTR>(result)));
    EXPECT_EQ(c.negativeAsSigned, reinterpret_cast<INT_PTR>(result) < 0);
  }
}

TEST(Win95ShellTest, RecordsEveryCallAndOpensWhatExists) {
  ScratchPc scratch;
  scratch.pc().drives().WriteFile("C:\\Plaxium\\account.pxi", "PXI");
  HWND owner = reinterpret_cast<HWND>(static_cast<uintptr_t>(0x1234));
  EXPECT_EQ(win95::Shell::kOpened,
            reinterpret_cast<UINT_PTR>(ShellExecuteA(nullptr, "open", kAddress, nullptr, nullptr, SW_SHOWNORMAL)));
  EXPECT_EQ(win95::Shell::kOpened, reinterpret_cast<UINT_PTR>(ShellExecuteA(
                                       owner, nullptr, "C:\\PLAXIUM\\Account.pxi", "-x", "C:\\Plaxium", SW_SHOW)));
  EXPECT_EQ(win95::Shell::kFileNotFound, reinterpret_cast<UINT_PTR>(ShellExecuteA(
                                             nullptr, "open", "C:\\Plaxium\\missing.pxi", nullptr, nullptr, SW_SHOWNORMAL)));

  const std::vector<win95::ShellExecution>& calls = scratch.pc().shell().Executions();
  ASSERT_EQ(3u, calls.size());
  EXPECT_EQ(nullptr, calls[0].owner);
  EXPECT_EQ("open", calls[0].verb);
  EXPECT_EQ(kAddress, calls[0].file);
  EXPECT_FALSE(calls[0].parameters);
  EXPECT_FALSE(calls[0].directory);
  EXPECT_EQ(SW_SHOWNORMAL, calls[0].showCommand);
  EXPECT_EQ(owner, calls[1].owner);
  EXPECT_FALSE(calls[1].verb);
  EXPECT_EQ("-x", calls[1].parameters);
  EXPECT_EQ("C:\\Plaxium", calls[1].directory);
  EXPECT_EQ(SW_SHOW, calls[1].showCommand);
  EXPECT_EQ("C:\\Plaxium\\missing.pxi", calls[2].file);
}

}  // namespace
