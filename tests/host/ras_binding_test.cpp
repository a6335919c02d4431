// The RAS binding's library: "rasapi32.dll" loaded once from the system
// directory, its functions bound in order up to the first one missing, and
// no call ever made through a function the binding does not hold.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "dialup/ras_api.h"
#include "support/fake_ras.h"
#include "support/launcher_pc.h"

namespace {

using testras::FakeRas;
using testras::kRasFunctionCount;
using testras::kRasFunctionNames;

constexpr char kRasPath[] = "C:\\WINDOWS\\SYSTEM\\rasapi32.dll";
const HRASCONN kWorkLine = reinterpret_cast<HRASCONN>(0x101);
const HWND kOwner = reinterpret_cast<HWND>(0x77);

// The loads and frees of "rasapi32.dll" on the PC so far.
std::vector<std::string> RasLibraryCalls(win95::Pc& pc) {
  std::vector<std::string> calls;
  for (const win95::LibraryCall& call : pc.libraries().Calls()) {
    const bool load = call.kind == win95::LibraryCall::Kind::kLoad;
    if (call.name.find("rasapi32") == std::string::npos) continue;
    calls.push_back((load ? "load " : "free ") + call.name + (call.succeeded ? "" : " (failed)"));
  }
  return calls;
}

// Every operation of the binding once: the three phonebook calls, a dial of
// Work (which finds a live Work line still dialling and hangs it up), and a
// hang-up. Returns the RAS functions that were reached, each once.
std::set<std::string> ExerciseEveryFunction(CRasApi& ras, FakeRas& fake) {
  fake.connections = {{kWorkLine, "Work", RASCS_ConnectDevice}};
  fake.statusCallsUntilGone = 0;
  RASENTRYNAMEA entries[4] = {};
  DWORD size = sizeof(entries);
  DWORD count = 0;
  ras.EnumEntries(entries, &size, &count);
  RASDIALPARAMSA parameters{};
  BOOL passwordReturned = FALSE;
  ras.GetEntryDialParams(&parameters, &passwordReturned);
  ras.EditPhonebookEntry(kOwner, "Work");
  CWnd notifyWindow;
  ras.Dial("Work", "", "", notifyWindow);
  ras.HangUp();
  const std::vector<std::string> names = fake.CallNames();
  return std::set<std::string>(names.begin(), names.end());
}

// The phonebook calls' results when their functions are missing.
void ExpectPhonebookCallsFail(const CRasApi& ras) {
  RASENTRYNAMEA entries[1] = {};
  DWORD size = sizeof(entries);
  DWORD count = 77;
  EXPECT_EQ(kRasFunctionMissing, ras.EnumEntries(entries, &size, &count));
  EXPECT_EQ(77u, count) << "the count is left alone";
  RASDIALPARAMSA parameters{};
  BOOL passwordReturned = FALSE;
  EXPECT_EQ(kRasFunctionMissing, ras.GetEntryDialParams(&parameters, &passwordReturned));
  EXPECT_EQ(kRasFunctionMissing, ras.EditPhonebookEntry(nullptr, "Work"));
}

TEST(RasBinding, LoadsTheLibraryOnceFromTheSystemDirectory) {
  testpc::LauncherPc home;
  FakeRas fake;
  home.pc.libraries().Provide("rasapi32.dll", fake.Exports());
  testpc::RunInLauncherProcess(home.pc, home.launcherPath, [&] {
    CRasApi ras;
    EXPECT_EQ(1, ras.Load());
    EXPECT_EQ(1, home.pc.libraries().ReferenceCount("rasapi32.dll"));
    EXPECT_EQ(ExerciseEveryFunction(ras, fake),
              std::set<std::string>(kRasFunctionNames, kRasFunctionNames + kRasFunctionCount));
    EXPECT_EQ(fake.editedEntry, "Work");
    EXPECT_EQ(fake.editOwner, kOwner);
    EXPECT_FALSE(fake.phonebookNamed) << "every call is on the default phonebook";
    ras.Unload();
    EXPECT_EQ(0, home.pc.libraries().ReferenceCount("rasapi32.dll"));
    fake.calls.clear();
    ExpectPhonebookCallsFail(ras);
    CWnd notifyWindow;
    EXPECT_EQ(0, ras.Dial("Work", "", "", notifyWindow));
    EXPECT_EQ(kRasFunctionMissing, ras.LastError());
    EXPECT_TRUE(fake.calls.empty()) << "nothing is called once the library is freed";
  });
  EXPECT_EQ(RasLibraryCalls(home.pc), (std::vector<std::string>{std::string("load ") + kRasPath, "free rasapi32.dll"}));
}

TEST(RasBinding, WithoutTheLibraryEveryCallFailsUncalled) {
  testpc::LauncherPc home;
  FakeRas fake;
  home.pc.libraries().Withdraw("rasapi32.dll");
  testpc::RunInLauncherProcess(home.pc, home.launcherPath, [&] {
    CRasApi ras;
    EXPECT_EQ(0, ras.Load());
    ExpectPhonebookCallsFail(ras);
    CWnd notifyWindow;
    EXPECT_EQ(0, ras.Dial("Work", "me", "secret", notifyWindow));
    EXPECT_EQ(kRasFunctionMissing, ras.LastError());
    EXPECT_EQ(nullptr, ras.Connection());
    EXPECT_EQ(1, ras.HangUp()) << "no connection is held";
  });
  EXPECT_TRUE(fake.calls.empty());
  // The constructor's load and the Load above both tried.
  EXPECT_EQ(RasLibraryCalls(home.pc), (std::vector<std::string>{std::string("load ") + kRasPath + " (failed)",
                                                                std::string("load ") + kRasPath + " (failed)"}));
}

// With function k missing, the ones before it are bound and reached, the
// ones after it are not bound even though the library has them, and the
// library stays loaded until the binding goes.
TEST(RasBinding, BindsInOrderUpToTheFirstMissingFunction) {
  for (int missing = 0; missing <= kRasFunctionCount; ++missing) {
    const std::string missingName = missing < kRasFunctionCount ? kRasFunctionNames[missing] : "";
    SCOPED_TRACE("missing: " + (missingName.empty() ? std::string("none") : missingName));
    testpc::LauncherPc home;
    FakeRas fake;
    home.pc.libraries().Provide("rasapi32.dll", fake.Exports(missingName));
    testpc::RunInLauncherProcess(home.pc, home.launcherPath, [&] {
      CRasApi ras;
      fake.calls.clear();
      EXPECT_EQ(ras.Load(), 1) << "the library is loaded already";
      EXPECT_EQ(1, home.pc.libraries().ReferenceCount("rasapi32.dll"));
      const std::set<std::string> bound(kRasFunctionNames, kRasFunctionNames + missing);
      EXPECT_EQ(ExerciseEveryFunction(ras, fake), bound);
      if (missing <= 4) ExpectPhonebookCallsFail(ras);
    });
    EXPECT_EQ(0, home.pc.libraries().ReferenceCount("rasapi32.dll"));
  }
}

TEST(RasBinding, LoadSaysWhetherEveryFunctionIsThere) {
  for (const char* missing : {"", "RasDialA", "RasEnumEntriesA"}) {
    SCOPED_TRACE(missing);
    testpc::LauncherPc home;
    FakeRas fake;
    home.pc.libraries().Provide("rasapi32.dll", fake.Exports(missing));
    testpc::RunInLauncherProcess(home.pc, home.launcherPath, [&] {
      CRasApi ras;
      ras.Unload();
      EXPECT_EQ(ras.Load(), *missing == '\0' ? 1 : 0);
    });
  }
}

}  // namespace
