// The probe's Winsock binding: "wsock32.dll" from the system directory with
// all four of its functions, or nothing held and nothing called.
#include <gtest/gtest.h>
#include <windows.h>
#include <winsock.h>

#include <string>

#include "netdetect/winsock_binding.h"
#include "support/launcher_pc.h"
#include "win95/winsock.h"

namespace {

constexpr WORD kVersion11 = 0x0101;

TEST(WinsockBinding, IsCompleteOrEmpty) {
  for (const char* missing : {"", "WSAStartup", "WSACleanup", "WSAAsyncGetHostByName", "WSACancelAsyncRequest"}) {
    const bool complete = *missing == '\0';
    SCOPED_TRACE(complete ? std::string("every function there") : std::string("missing: ") + missing);
    testpc::LauncherPc home;
    if (!complete) home.pc.winsock().ProvideWithout(missing);
    testpc::RunInLauncherProcess(home.pc, home.launcherPath, [&] {
      WinsockBinding winsock;
      for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(winsock.Bind(), complete ? 1 : 0) << "attempt " << attempt;
        EXPECT_EQ(winsock.IsBound(), complete);
        EXPECT_EQ(home.pc.libraries().ReferenceCount("wsock32.dll"), complete ? 1 : 0);
      }
      WSADATA data{};
      char hostEntry[64];
      EXPECT_EQ(winsock.Startup(kVersion11, &data), complete ? 0 : -1);
      const HANDLE lookup = winsock.AsyncGetHostByName(nullptr, WM_USER, "localhost", hostEntry, sizeof(hostEntry));
      EXPECT_EQ(lookup != nullptr, complete);
      EXPECT_EQ(winsock.CancelAsyncRequest(lookup), complete ? 0 : -1);
      EXPECT_EQ(winsock.Cleanup(), complete ? 0 : -1);
    });
    EXPECT_EQ(home.pc.libraries().ReferenceCount("wsock32.dll"), 0) << "let go when the binding goes";
    EXPECT_EQ(home.pc.winsock().Startups().size(), complete ? 1u : 0u);
    EXPECT_EQ(home.pc.winsock().Lookups().size(), complete ? 1u : 0u);
    EXPECT_EQ(home.pc.winsock().Cancels().size(), complete ? 1u : 0u);
    EXPECT_EQ(home.pc.winsock().Cleanups().size(), complete ? 1u : 0u);
  }
}

}  // namespace
