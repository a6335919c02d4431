// The simulated PC's test interface where no Win32 call shows it: writes the
// registry refuses and the record of what the program wrote, libraries a
// test provides, console events, debugger output, a CD taken out and put
// back, files written and removed, and a Windows directory that cannot be
// told or is long.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "scratch_pc.h"
#include "win95/drives.h"
#include "win95/libraries.h"
#include "win95/registry.h"
#include "win95/system.h"

namespace {

// Lies three levels below the key that the first test denies writes to, which shows that the
// denial reaches subkeys.
constexpr char kKey[] = "Software\\Orvex\\Plaxium\\Main\\PlaxiNow";

using Win95MachineTest = ::testing::Test;

TEST_F(Win95MachineTest, RefusedWritesFailAndEveryWriteIsRecordedAsPassed) {
  ScratchPc scratch;
  win95::Registry& registry = scratch.pc().registry();
  registry.DenyWrites(HKEY_LOCAL_MACHINE, "Software\\Orvex");

  HKEY key = nullptr;
  EXPECT_EQ(ERROR_ACCESS_DENIED, RegCreateKeyA(HKEY_LOCAL_MACHINE, kKey, &key));
  EXPECT_FALSE(registry.KeyExists(HKEY_LOCAL_MACHINE, kKey));
  ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyA(HKEY_LOCAL_MACHINE, "Software\\Orvex", &key)) << "reading still works";
  // The length of 1 leaves out the terminator; the end of the test compares what was passed with
  // what was stored.
  EXPECT_EQ(ERROR_ACCESS_DENIED, RegSetValueExA(key, "NARF", 0, REG_SZ, reinterpret_cast<const BYTE*>("2"), 1));
  EXPECT_EQ(ERROR_ACCESS_DENIED, RegDeleteValueA(key, "NARF"));
  RegCloseKey(key);

  ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyA(HKEY_CURRENT_USER, "Software\\Open", &key));
  EXPECT_EQ(ERROR_SUCCESS, RegSetValueExA(key, "NARF", 0, REG_SZ, reinterpret_cast<const BYTE*>("2"), 1));
  RegCloseKey(key);
  // The refused create left no handle behind, and the others were closed.
  EXPECT_EQ(0u, registry.OpenHandleCount());

  const std::vector<win95::RegistryWrite>& writes = registry.Writes();
  // Only the two RegSetValueExA calls are here, the refused one included; the refused create and
  // delete are not.
  ASSERT_EQ(2u, writes.size());
  EXPECT_EQ("HKEY_LOCAL_MACHINE\\Software\\Orvex", writes[0].key);
  EXPECT_EQ(ERROR_ACCESS_DENIED, writes[0].result);
  EXPECT_EQ("HKEY_CURRENT_USER\\Software\\Open", writes[1].key);
  EXPECT_EQ("NARF", writes[1].name);
  EXPECT_EQ(std::vector<uint8_t>{'2'}, writes[1].data) << "the byte count the program passed";
  // One byte went in and two are stored, as the missing terminator was added. The name is found in
  // another case.
  EXPECT_EQ((std::vector<uint8_t>{'2', 0}), registry.GetValue(HKEY_CURRENT_USER, "Software\\Open", "narf")->data)
      << "what Windows 95 kept";
}

// Stands in for a library function; getting 11 back proves that the looked-up address leads here.
INT_PTR WINAPI Startup() {
  return 11;
}

TEST_F(Win95MachineTest, ProvidedLibrariesLoadByNameOrFromTheSystemDirectory) {
  ScratchPc scratch;
  win95::Libraries& libraries = scratch.pc().libraries();
  // Providing a library also puts its file in the system directory, which the next check sees.
  libraries.Provide("wsock32.dll", {{"WSAStartup", Startup}});
  EXPECT_TRUE(scratch.pc().drives().Exists("C:\\WINDOWS\\SYSTEM\\wsock32.dll"));

  HMODULE byName = LoadLibraryA("WSOCK32.DLL");
  ASSERT_NE(nullptr, byName);
  // A name without an extension gets .dll, and case does not matter, so each way of loading gives
  // the same module.
  EXPECT_EQ(byName, LoadLibraryA("wsock32"));
  EXPECT_EQ(byName, LoadLibraryA("C:\\WINDOWS\\SYSTEM\\wsock32.dll"));
  EXPECT_EQ(nullptr, LoadLibraryA("D:\\plaxium\\wsock32.dll")) << "not where the library lies";
  // Three loads succeeded; the failed one adds no reference.
  EXPECT_EQ(3, libraries.ReferenceCount("wsock32.dll"));

  FARPROC startup = GetProcAddress(byName, "WSAStartup");
  ASSERT_NE(nullptr, startup);
  EXPECT_EQ(11, startup());
  EXPECT_EQ(nullptr, GetProcAddress(byName, "wsastartup")) << "function names match exactly";
  EXPECT_EQ(DWORD{ERROR_PROC_NOT_FOUND}, GetLastError());

  // One free for each successful load; the last one unloads the library, so the handle is no use
  // afterwards.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(FreeLibrary(byName));
  EXPECT_FALSE(FreeLibrary(byName)) << "freed as often as loaded";
  EXPECT_EQ(nullptr, GetProcAddress(byName, "WSAStartup"));

  const std::vector<win95::LibraryCall>& calls = libraries.Calls();
  // Four loads and four frees, failures included; looking up a function is not recorded. Entries 0
  // to 3 are the loads, 4 to 7 the frees.
  ASSERT_EQ(8u, calls.size());
  EXPECT_EQ("C:\\WINDOWS\\SYSTEM\\wsock32.dll", calls[2].name);
  EXPECT_FALSE(calls[3].succeeded);
  EXPECT_EQ(win95::LibraryCall::Kind::kFree, calls[4].kind);
  // A free is recorded under the library's plain name, whatever path it was loaded by.
  EXPECT_EQ("wsock32.dll", calls[4].name);
  EXPECT_FALSE(calls[7].succeeded);
}

// Holds the event type plus one, because CTRL_C_EVENT is 0 and would otherwise look like no event.
// A logoff, type 5, leaves 6.
int g_handled = 0;

BOOL WINAPI Declines(DWORD) {
  return FALSE;
}

BOOL WINAPI Takes(DWORD type) {
  g_handled = static_cast<int>(type) + 1;
  return TRUE;
}

TEST_F(Win95MachineTest, ConsoleEventsGoToTheNewestHandlerFirst) {
  ScratchPc scratch;
  win95::System& system = scratch.pc().system();
  EXPECT_FALSE(system.RaiseConsoleEvent(CTRL_SHUTDOWN_EVENT));
  SetConsoleCtrlHandler(Takes, TRUE);
  // Added last and so asked first; its FALSE hands the event to the handler added before it.
  SetConsoleCtrlHandler(Declines, TRUE);
  g_handled = 0;
  EXPECT_TRUE(system.RaiseConsoleEvent(CTRL_LOGOFF_EVENT));
  EXPECT_EQ(static_cast<int>(CTRL_LOGOFF_EVENT) + 1, g_handled) << "the declining handler passed it on";
  SetConsoleCtrlHandler(Takes, FALSE);
  // Only the declining handler is left, so nobody takes the event.
  EXPECT_FALSE(system.RaiseConsoleEvent(CTRL_LOGOFF_EVENT));
  EXPECT_EQ(1u, system.ConsoleHandlerCount());
}

TEST_F(Win95MachineTest, DebuggerOutputIsKeptPerCall) {
  ScratchPc scratch;
  OutputDebugStringA("StartProbe failed\n");
  OutputDebugStringA("second");
  EXPECT_EQ((std::vector<std::string>{"StartProbe failed\n", "second"}), scratch.pc().system().DebugOutput());
}

TEST_F(Win95MachineTest, ACdTakenOutLeavesAnEmptyDrive) {
  ScratchPc scratch;
  win95::Drives& drives = scratch.pc().drives();
  drives.AddDrive('E', DRIVE_CDROM);
  // Writing a file also makes the folders on its path.
  drives.WriteFile("E:\\plaxium\\pxnetsue.exe", "MZ");
  EXPECT_EQ(UINT{DRIVE_CDROM}, GetDriveTypeA("E:\\"));
  EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("e:\\PLAXIUM\\PXNETSUE.EXE"));

  drives.EmptyDrive('E');
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("E:\\plaxium\\pxnetsue.exe"));
  EXPECT_EQ(UINT{DRIVE_CDROM}, GetDriveTypeA("E:\\")) << "the drive stays";
  drives.SetDriveType('E', DRIVE_REMOTE);
  // The drive is recognised without the trailing backslash too.
  EXPECT_EQ(UINT{DRIVE_REMOTE}, GetDriveTypeA("E:"));
}

TEST_F(Win95MachineTest, ADiscPutBackHoldsWhatItHeldWhenTakenOut) {
  ScratchPc scratch;
  win95::Drives& drives = scratch.pc().drives();
  drives.AddDrive('D', DRIVE_CDROM);
  drives.WriteFile("D:\\Plaxium\\Setup.exe", "MZ setup");
  // Unlike EmptyDrive, this keeps the contents aside for PutInDisc.
  drives.TakeOutDisc('D');
  EXPECT_FALSE(drives.Exists("D:\\plaxium"));
  // Written while the disc is out, to show that putting it back replaces the drive's contents and
  // does not merge them.
  drives.WriteFile("D:\\other.txt", "another disc");

  drives.PutInDisc('D');
  EXPECT_EQ("MZ setup", drives.ReadFile("d:\\PLAXIUM\\setup.exe").value_or(""));
  EXPECT_FALSE(drives.Exists("D:\\other.txt")) << "what the drive held while the disc was out";
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA("D:\\*", &found);
  ASSERT_NE(INVALID_HANDLE_VALUE, search);
  EXPECT_STREQ("Plaxium", found.cFileName) << "the folder's name as it was written";
  FindClose(search);
}

TEST_F(Win95MachineTest, FilesAreNeitherFoldersNorWrittenThroughFiles) {
  ScratchPc scratch;
  win95::Drives& drives = scratch.pc().drives();
  drives.WriteFile("C:\\dir\\file.txt", "bytes");
  EXPECT_TRUE(drives.IsFile("C:\\DIR\\FILE.TXT"));
  EXPECT_FALSE(drives.IsFile("C:\\dir"));
  EXPECT_EQ(std::nullopt, drives.ReadFile("C:\\dir"));
  // Misuse of the test interface throws, where a Win32 call would return an error. Here a file
  // stands where a folder would have to be.
  EXPECT_THROW(drives.WriteFile("C:\\dir\\file.txt\\inner", "x"), std::invalid_argument);
  EXPECT_THROW(drives.MakeFolder("C:\\dir\\file.txt"), std::invalid_argument);
  EXPECT_THROW(drives.WriteFile("C:\\dir", "x"), std::invalid_argument);
  EXPECT_THROW(drives.WriteFile("Q:\\file.txt", "x"), std::invalid_argument) << "no drive Q:";
  // None of the refused writes touched the file.
  EXPECT_EQ("bytes", drives.ReadFile("C:\\dir\\file.txt").value_or(""));

  // Despite its name, the call takes a folder too and removes what is in it.
  drives.RemoveFile("C:\\Dir");
  EXPECT_FALSE(drives.Exists("C:\\dir\\file.txt"));
  EXPECT_TRUE(drives.Exists("C:\\WINDOWS\\SYSTEM"));
}

TEST_F(Win95MachineTest, TheWindowsDirectoryCanBeLongOrFailToBeTold) {
  ScratchPc scratch;
  win95::Drives& drives = scratch.pc().drives();
  // 3 + 130 = 133 characters, too long for the 127 bytes offered below; with the terminator, 134
  // are needed.
  const std::string longDirectory = "C:\\" + std::string(130, 'W');
  drives.SetWindowsDirectory(longDirectory);
  char buffer[128];
  // Filled with a marker so that any byte copied by a failing call would show.
  std::memset(buffer, '#', sizeof(buffer));
  EXPECT_EQ(longDirectory.size() + 1, GetWindowsDirectoryA(buffer, 127)) << "the size needed";
  EXPECT_EQ('#', buffer[0]) << "nothing copied";
  // Setting the directory also created it on the drive.
  EXPECT_EQ(DWORD{FILE_ATTRIBUTE_DIRECTORY}, GetFileAttributesA(longDirectory.c_str()));

  drives.FailWindowsDirectory();
  // A result of 0 is the failure, unlike the larger size returned for a short buffer.
  EXPECT_EQ(0u, GetWindowsDirectoryA(buffer, sizeof(buffer)));
  EXPECT_EQ('#', buffer[0]);
  EXPECT_GT(GetSystemDirectoryA(buffer, sizeof(buffer)), 0u) << "the system directory is still told";
}

}  // namespace
