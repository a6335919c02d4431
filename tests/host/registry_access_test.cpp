// The registry operations the launcher keeps its state with, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "sequence/install_dlg.h"
#include "common/registry_access.h"
#include "support/launcher_pc.h"

namespace {

constexpr const char kKey[] = "Software\\Orvex\\Plaxium\\Main\\PlaxiNow";

std::string Stored(win95::Pc& pc, HKEY root, const char* key, const char* name) {
  const auto value = pc.registry().GetValue(root, key, name);
  return value ? std::string(value->data.begin(), value->data.end()) : "<missing>";
}

TEST(RegistryAccess, AutoRunPolicyBytes) {
  const struct {
    int on;
    const char* bytes;
  } cases[] = {{1, "\x95\x00\x00\x00"}, {0, "\xB5\x00\x00\x00"}, {2, "\xB5\x00\x00\x00"}};
  for (const auto& c : cases) {
    win95::Pc pc;
    EXPECT_EQ(SetAutoRunPolicy(c.on), ERROR_SUCCESS);
    const auto value = pc.registry().GetValue(HKEY_CURRENT_USER, testpc::kExplorerPolicyKey, "NoDriveTypeAutoRun");
    ASSERT_TRUE(value.has_value()) << "on " << c.on;
    EXPECT_EQ(value->type, static_cast<DWORD>(REG_BINARY));
    EXPECT_EQ(std::string(value->data.begin(), value->data.end()), std::string(c.bytes, 4)) << "on " << c.on;
  }
}

TEST(RegistryAccess, AutoDialIsOneOnlyForOneAndAlwaysSucceeds) {
  constexpr const char kSettings[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";
  win95::Pc pc;
  EXPECT_EQ(SetAutoDial(1), 1);
  EXPECT_EQ(Stored(pc, HKEY_CURRENT_USER, kSettings, "EnableAutoDial"), std::string("\x01\x00\x00\x00", 4));
  EXPECT_EQ(SetAutoDial(0), 1);
  EXPECT_EQ(Stored(pc, HKEY_CURRENT_USER, kSettings, "EnableAutoDial"), std::string(4, '\0'));

  pc.registry().DenyWrites(HKEY_CURRENT_USER, kSettings);
  EXPECT_EQ(SetAutoDial(1), 1);
  EXPECT_EQ(Stored(pc, HKEY_CURRENT_USER, kSettings, "EnableAutoDial"), std::string(4, '\0'));
}

TEST(RegistryAccess, WriteRegStringHandsOverExactlyTheBytesAskedFor) {
  win95::Pc pc;
  EXPECT_EQ(WriteRegString(HKEY_LOCAL_MACHINE, kKey, "NARF", "2", 1), ERROR_SUCCESS);
  EXPECT_EQ(WriteRegString(HKEY_LOCAL_MACHINE, kKey, "ZORT", "1", 2), ERROR_SUCCESS);
  EXPECT_EQ(WriteRegString(HKEY_LOCAL_MACHINE, kKey, "TROZ", "", 1), ERROR_SUCCESS);

  const auto& writes = pc.registry().Writes();
  ASSERT_EQ(writes.size(), 3u);
  const std::string handed[] = {"2", std::string("1", 2), std::string(1, '\0')};
  for (size_t i = 0; i < writes.size(); ++i) {
    EXPECT_EQ(writes[i].type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(std::string(writes[i].data.begin(), writes[i].data.end()), handed[i]) << writes[i].name;
  }
  // Windows 95 keeps a text up to and with its terminator, whatever the count.
  EXPECT_EQ(Stored(pc, HKEY_LOCAL_MACHINE, kKey, "NARF"), std::string("2", 2));
  EXPECT_EQ(Stored(pc, HKEY_LOCAL_MACHINE, kKey, "TROZ"), std::string(1, '\0'));
  EXPECT_EQ(pc.registry().OpenHandleCount(), 0u);
}

TEST(RegistryAccess, WritesThatFailReturnTheirCode) {
  win95::Pc pc;
  pc.registry().DenyWrites(HKEY_LOCAL_MACHINE, kKey);
  EXPECT_NE(WriteRegString(HKEY_LOCAL_MACHINE, kKey, "NARF", "2", 1), ERROR_SUCCESS);
  EXPECT_NE(WriteRegValue(HKEY_LOCAL_MACHINE, kKey, "ZORT", "1", 2, REG_SZ), ERROR_SUCCESS);
  EXPECT_EQ(SetRunOnceCommand("PLaxiNow", "C:\\PLAXINOW\\PlaxiNow.exe"), 1);
  pc.registry().DenyWrites(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce");
  EXPECT_EQ(SetRunOnceCommand("PLaxiNow", "C:\\PLAXINOW\\PlaxiNow.exe"), 0);
  EXPECT_EQ(pc.registry().OpenHandleCount(), 0u);
}

TEST(RegistryAccess, QueryRegValueAsAnExistenceTest) {
  win95::Pc pc;
  pc.registry().SetString(HKEY_LOCAL_MACHINE, kKey, "NARF", "3");
  EXPECT_EQ(QueryRegValue(HKEY_LOCAL_MACHINE, kKey, "NARF", nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(QueryRegValue(HKEY_LOCAL_MACHINE, kKey, "ZORT", nullptr, nullptr), ERROR_FILE_NOT_FOUND);
  HKEY key = nullptr;
  const LONG openCode = RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Nowhere", 0, KEY_QUERY_VALUE, &key);
  EXPECT_NE(openCode, ERROR_SUCCESS);
  EXPECT_EQ(QueryRegValue(HKEY_LOCAL_MACHINE, "Software\\Nowhere", "NARF", nullptr, nullptr), openCode);
  EXPECT_EQ(pc.registry().OpenHandleCount(), 0u);
}

TEST(RegistryAccess, ReadRegTextKeepsEveryByteReadAndTerminatesInsideItsRoom) {
  const struct {
    const char* name;
    std::string stored;
    const char* text;  // what the buffer holds afterwards
    LONG result;
  } cases[] = {
      {"without terminator", "2", "2", ERROR_SUCCESS},
      {"with terminator", std::string("ab", 3), "ab", ERROR_SUCCESS},
      {"filling the buffer", "abcdefgh", "abcdefgh", ERROR_SUCCESS},
      {"longer than the buffer", "abcdefghi", "before", ERROR_MORE_DATA},
  };
  for (const auto& c : cases) {
    win95::Pc pc;
    pc.registry().SetValue(HKEY_LOCAL_MACHINE, kKey, "ZORT", REG_SZ,
                           std::vector<uint8_t>(c.stored.begin(), c.stored.end()));
    char buffer[10] = "before";
    buffer[9] = '!';  // the byte after the room of 8 bytes and a terminator
    EXPECT_EQ(ReadRegText(HKEY_LOCAL_MACHINE, kKey, "ZORT", buffer, 8), c.result) << c.name;
    EXPECT_STREQ(buffer, c.text) << c.name;
    EXPECT_EQ(buffer[9], '!') << c.name;
  }
}

}  // namespace
