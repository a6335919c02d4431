// Calls that a test makes fail on purpose: the chosen call of a family fails
// the way Windows fails it and changes nothing; the calls before and after it
// go through, and every call is counted, across the processes the PC runs.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "res/resource.h"
#include "support/launcher_pc.h"
#include "win95/faults.h"
#include "win95/session.h"

namespace {

using win95::Fault;

constexpr char kKey[] = "Software\\Test";

// Two bytes are written, the letter and its terminator. The registry returns its error as the
// result, so the last error is not needed.
LONG SetText(HKEY key, const char* name) {
  return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2);
}

TEST(Win95Faults, OnlyTheChosenCallOfItsFamilyFails) {
  testpc::LauncherPc home;
  // Set once, before either process runs. The count goes on from one process to the next, so call
  // 3 is the first write of the second process.
  home.pc.faults().FailCall(Fault::kRegistrySet, 3);
  LONG results[4] = {};
  for (int process = 0; process < 2; ++process) {
    testpc::RunInLauncherProcess(home.pc, home.launcherPath, [&] {
      HKEY key = nullptr;
      ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyA(HKEY_CURRENT_USER, kKey, &key));
      // Each process fills two slots: process 0 takes results 0 and 1, process 1 takes 2 and 3.
      results[2 * process] = SetText(key, process == 0 ? "one" : "three");
      results[2 * process + 1] = SetText(key, process == 0 ? "two" : "four");
      RegCloseKey(key);
    });
  }

  EXPECT_EQ(ERROR_SUCCESS, results[0]);
  EXPECT_EQ(ERROR_SUCCESS, results[1]);
  EXPECT_EQ(ERROR_ACCESS_DENIED, results[2]);
  EXPECT_EQ(ERROR_SUCCESS, results[3]);
  // The refused name is missing while the one after it is there: the fault hits one call and then
  // is spent.
  EXPECT_EQ((std::vector<std::string>{"one", "two", "four"}), home.pc.registry().ValueNames(HKEY_CURRENT_USER, kKey));
  // The failed call is counted as well.
  EXPECT_EQ(4, home.pc.faults().Calls(Fault::kRegistrySet));
  // RegCreateKeyA counts as an open, one in each process, and does not use up the count of the
  // writes.
  EXPECT_EQ(2, home.pc.faults().Calls(Fault::kRegistryOpen));
  ASSERT_TRUE(home.pc.faults().Failed().has_value());
  EXPECT_EQ(3, home.pc.faults().Failed()->number);
  // The record names the function and the value it was called for.
  EXPECT_EQ("RegSetValueExA three", home.pc.faults().Failed()->call);
}

// Each family's failure as its callers see it: the result, the last error,
// and nothing done on the PC.
TEST(Win95Faults, EachFamilyFailsTheWayWindowsDoes) {
  // A family may have several rows, as kProcessStart does: CreateProcessA and OpenProcess both
  // belong to it but fail with different errors.
  const struct {
    Fault family;
    std::function<void(testpc::LauncherPc&)> call;  // makes one call of the family and checks its failure
  } cases[] = {
      {Fault::kRegistryOpen,
       [](testpc::LauncherPc&) {
         // A junk handle, so that the check for null proves the failing call overwrote it.
         HKEY key = reinterpret_cast<HKEY>(0xdeadbeef);
         EXPECT_EQ(ERROR_ACCESS_DENIED, RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software", 0, KEY_READ, &key));
         EXPECT_EQ(nullptr, key);
       }},
      {Fault::kRegistryQuery,
       [](testpc::LauncherPc&) {
         HKEY key = nullptr;
         // Creating the key belongs to the open family, so it goes through and the query below is
         // the first of its own family.
         ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyA(HKEY_CURRENT_USER, kKey, &key));
         char data[8] = "poison";
         DWORD size = sizeof(data);
         BYTE* const bytes = reinterpret_cast<BYTE*>(data);
         EXPECT_EQ(ERROR_ACCESS_DENIED, RegQueryValueExA(key, "", nullptr, nullptr, bytes, &size));
         // The buffer still holds its old text: a failed query writes no data.
         EXPECT_STREQ("poison", data);
         RegCloseKey(key);
       }},
      {Fault::kFileFind,
       [](testpc::LauncherPc& home) {
         WIN32_FIND_DATAA found;
         EXPECT_EQ(INVALID_HANDLE_VALUE, FindFirstFileA(home.launcherPath.c_str(), &found));
         EXPECT_EQ(DWORD{ERROR_ACCESS_DENIED}, GetLastError());
         // A failed search leaves no handle open that would need FindClose.
         EXPECT_EQ(0u, home.pc.drives().OpenSearchCount());
       }},
      {Fault::kFileCopy,
       [](testpc::LauncherPc& home) {
         EXPECT_FALSE(CopyFileA(home.launcherPath.c_str(), "C:\\COPY.EXE", FALSE));
         EXPECT_EQ(DWORD{32}, GetLastError());  // ERROR_SHARING_VIOLATION
         WIN32_FIND_DATAA found;
         // This search is of another family and so not made to fail; it finds nothing because the
         // copy was never made.
         EXPECT_EQ(INVALID_HANDLE_VALUE, FindFirstFileA("C:\\COPY.EXE", &found));
       }},
      {Fault::kProcessStart,
       [](testpc::LauncherPc& home) {
         STARTUPINFOA startup;
         std::memset(&startup, 0, sizeof(startup));
         startup.cb = sizeof(startup);
         PROCESS_INFORMATION process{};
         char line[] = "C:\\PLAXINOW\\PlaxiNow.exe";
         EXPECT_FALSE(CreateProcessA(nullptr, line, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
         EXPECT_EQ(DWORD{ERROR_NOT_ENOUGH_MEMORY}, GetLastError());
         EXPECT_EQ(nullptr, process.hProcess);
         EXPECT_TRUE(home.pc.programs().Starts().empty());
       }},
      {Fault::kProcessStart,
       [](testpc::LauncherPc&) {
         // The current process surely exists, so only the fault can explain the failure.
         EXPECT_EQ(nullptr, OpenProcess(SYNCHRONIZE, FALSE, GetCurrentProcessId()));
         EXPECT_EQ(DWORD{ERROR_INVALID_PARAMETER}, GetLastError());
       }},
      {Fault::kWindowCreate,
       [](testpc::LauncherPc& home) {
         // DialogBoxParamA reports a dialog it could not create as -1; 0 would stand for an
         // invalid owner window.
         EXPECT_EQ(-1, DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_WELCOME), nullptr, nullptr, 0));
         EXPECT_EQ(DWORD{ERROR_NOT_ENOUGH_MEMORY}, GetLastError());
         EXPECT_TRUE(home.pc.screen().dialogs().empty());
       }},
      {Fault::kMessageBox,
       [](testpc::LauncherPc& home) {
         // No button has the id 0, so a caller can tell this from an answer.
         EXPECT_EQ(0, MessageBoxA(nullptr, "Text", "Caption", MB_OK));
         EXPECT_EQ(DWORD{ERROR_NOT_ENOUGH_MEMORY}, GetLastError());
         EXPECT_TRUE(home.pc.screen().messageBoxes().empty());
       }},
      {Fault::kTimer,
       [](testpc::LauncherPc&) {
         EXPECT_EQ(0u, SetTimer(nullptr, 1, 1000, nullptr));
         EXPECT_EQ(DWORD{ERROR_NOT_ENOUGH_MEMORY}, GetLastError());
       }},
      {Fault::kMemory,
       [](testpc::LauncherPc&) {
         EXPECT_EQ(nullptr, GlobalAlloc(GMEM_MOVEABLE, 16));
         EXPECT_EQ(DWORD{ERROR_NOT_ENOUGH_MEMORY}, GetLastError());
       }},
      {Fault::kRestart,
       [](testpc::LauncherPc& home) {
         EXPECT_FALSE(ExitWindowsEx(EWX_REBOOT | EWX_FORCE, 0));
         EXPECT_EQ(DWORD{ERROR_NOT_ENOUGH_MEMORY}, GetLastError());
         EXPECT_TRUE(home.pc.session().ExitRequests().empty());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(win95::FaultName(c.family));
    // A fresh PC for each row, so neither call counts nor leftovers of one family reach the next.
    testpc::LauncherPc home;
    home.pc.faults().FailCall(c.family, 1);
    testpc::RunInLauncherProcess(home.pc, home.launcherPath, [&] {
      // A junk value, so that each last error checked in a row must have been set by the failing
      // call itself.
      SetLastError(0xdeadbeef);
      c.call(home);
    });
    // Guards against a row that never makes a call of its family.
    ASSERT_TRUE(home.pc.faults().Failed().has_value());
    EXPECT_EQ(c.family, home.pc.faults().Failed()->family);
  }
}

}  // namespace
