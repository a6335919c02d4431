// System facts, the last error and console control handlers.
#include <cstring>

#include "fixture.h"

namespace {

using SystemTest = ConformanceTest;

BOOL WINAPI FirstHandler(DWORD) {
  return TRUE;
}

BOOL WINAPI SecondHandler(DWORD) {
  return TRUE;
}

TEST_F(SystemTest, VersionIsWindows95) {
  const DWORD version = GetVersion();
  EXPECT_EQ(4, LOBYTE(version)) << std::hex << version;
  EXPECT_EQ(0, (version >> 8) & 0xff) << std::hex << version;
  EXPECT_NE(0u, version & 0x80000000u) << "the high bit marks the Windows 95 platform";
}

TEST_F(SystemTest, SystemInfoDescribesAnIntelPentium) {
  SYSTEM_INFO info;
  std::memset(&info, 0xcc, sizeof(info));
  GetSystemInfo(&info);
  EXPECT_EQ(WORD{PROCESSOR_ARCHITECTURE_INTEL}, info.wProcessorArchitecture);
  EXPECT_EQ(DWORD{PROCESSOR_INTEL_PENTIUM}, info.dwProcessorType);
  EXPECT_EQ(4096u, info.dwPageSize);
  EXPECT_GE(info.dwNumberOfProcessors, 1u);
}

TEST_F(SystemTest, LastErrorKeepsWhatWasSet) {
  SetLastError(1234);
  EXPECT_EQ(1234u, GetLastError());
}

TEST_F(SystemTest, ConsoleHandlersAreAddedAndRemoved) {
  EXPECT_TRUE(SetConsoleCtrlHandler(FirstHandler, TRUE));
  EXPECT_TRUE(SetConsoleCtrlHandler(SecondHandler, TRUE));
  EXPECT_TRUE(SetConsoleCtrlHandler(FirstHandler, FALSE));
  EXPECT_FALSE(SetConsoleCtrlHandler(FirstHandler, FALSE)) << "removed already";
  EXPECT_TRUE(SetConsoleCtrlHandler(SecondHandler, FALSE));
}

}  // namespace
