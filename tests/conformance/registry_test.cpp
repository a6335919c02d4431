// Registry calls: result codes, handles, sizes and the bytes kept and returned.
#include <cstring>
#include <string>
#include <vector>

#include "fixture.h"

namespace {

const HKEY kPoisonKey = reinterpret_cast<HKEY>(static_cast<uintptr_t>(0xdeadbeef));
const BYTE kSentinel = 0xab;

class RegistryTest : public ConformanceTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyA(HKEY_CURRENT_USER, ScratchKey().c_str(), &key_));
  }
  void TearDown() override { RegCloseKey(key_); }

  void Set(const char* name, DWORD type, const void* data, DWORD size) {
    ASSERT_EQ(ERROR_SUCCESS, RegSetValueExA(key_, name, 0, type, static_cast<const BYTE*>(data), size)) << name;
  }

  // The value's bytes as a query with a roomy buffer returns them.
  std::vector<BYTE> Stored(const char* name) {
    BYTE buffer[64];
    DWORD size = sizeof(buffer);
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExA(key_, name, nullptr, nullptr, buffer, &size)) << name;
    return std::vector<BYTE>(buffer, buffer + (size <= sizeof(buffer) ? size : 0));
  }

  HKEY key_ = nullptr;
};

std::vector<BYTE> Bytes(const char* text, size_t count) {
  return std::vector<BYTE>(text, text + count);
}

TEST_F(RegistryTest, CreateReportsWhetherTheKeyIsNew) {
  const std::string path = ScratchKey() + "\\New\\Deeper";
  HKEY created = kPoisonKey;
  DWORD disposition = 0xdeadbeef;
  ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                           KEY_ALL_ACCESS, nullptr, &created, &disposition));
  EXPECT_EQ(DWORD{REG_CREATED_NEW_KEY}, disposition);
  EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(created));

  disposition = 0xdeadbeef;
  ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                           KEY_ALL_ACCESS, nullptr, &created, &disposition));
  EXPECT_EQ(DWORD{REG_OPENED_EXISTING_KEY}, disposition);
  EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(created));
}

TEST_F(RegistryTest, OpenFindsKeysIgnoringCaseAndDoubledBackslashes) {
  HKEY sub;
  ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyA(key_, "Sub\\Deep", &sub));
  RegCloseKey(sub);
  for (const char* spelling : {"Sub\\Deep", "SUB\\deep", "Sub\\\\Deep", "Sub\\Deep\\"}) {
    HKEY opened = kPoisonKey;
    EXPECT_EQ(ERROR_SUCCESS, RegOpenKeyA(key_, spelling, &opened)) << spelling;
    EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(opened)) << spelling;
  }
}

TEST_F(RegistryTest, OpeningAMissingKeyFailsWithFileNotFoundAndANullHandle) {
  HKEY opened = kPoisonKey;
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegOpenKeyA(key_, "Missing\\Key", &opened));
  EXPECT_EQ(nullptr, opened);
  opened = kPoisonKey;
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegOpenKeyExA(key_, "Missing", 0, KEY_QUERY_VALUE, &opened));
  EXPECT_EQ(nullptr, opened);
}

TEST_F(RegistryTest, NoSubkeyOpensTheSameKey) {
  HKEY same = kPoisonKey;
  EXPECT_EQ(ERROR_SUCCESS, RegOpenKeyA(key_, nullptr, &same));
  EXPECT_EQ(key_, same) << "RegOpenKeyA hands back the key itself";
  EXPECT_EQ(ERROR_SUCCESS, RegOpenKeyA(key_, "", &same));
  EXPECT_EQ(key_, same);

  Set("Marker", REG_BINARY, "m", 1);
  HKEY other = kPoisonKey;
  ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(key_, "", 0, KEY_QUERY_VALUE, &other));
  EXPECT_NE(key_, other) << "RegOpenKeyExA opens a new handle";
  EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExA(other, "Marker", nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(other));
}

TEST_F(RegistryTest, QueryReportsSizesAndWritesOnlyWhatFits) {
  Set("Value", REG_BINARY, "abcdef", 6);
  struct Case {
    const char* what;
    DWORD room;
    bool giveBuffer;
    LONG result;
    DWORD sizeAfter;
    size_t bytesWritten;
  };
  const Case cases[] = {
      {"room to spare", 10, true, ERROR_SUCCESS, 6, 6},
      {"exact room", 6, true, ERROR_SUCCESS, 6, 6},
      {"one byte short", 5, true, ERROR_MORE_DATA, 6, 0},
      {"no room", 0, true, ERROR_MORE_DATA, 6, 0},
      {"size only", 0, false, ERROR_SUCCESS, 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BYTE buffer[16];
    std::memset(buffer, kSentinel, sizeof(buffer));
    DWORD type = 0xdeadbeef;
    DWORD size = c.room;
    EXPECT_EQ(c.result, RegQueryValueExA(key_, "value", nullptr, &type, c.giveBuffer ? buffer : nullptr, &size));
    EXPECT_EQ(c.sizeAfter, size);
    EXPECT_EQ(DWORD{REG_BINARY}, type);
    for (size_t i = 0; i < sizeof(buffer); ++i) {
      const BYTE expected = i < c.bytesWritten ? static_cast<BYTE>("abcdef"[i]) : kSentinel;
      EXPECT_EQ(expected, buffer[i]) << "byte " << i;
    }
  }
}

TEST_F(RegistryTest, QueryArgumentRules) {
  Set("Value", REG_BINARY, "ab", 2);
  BYTE buffer[8];
  EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExA(key_, "Value", nullptr, nullptr, nullptr, nullptr))
      << "existence test without buffer or size";
  EXPECT_EQ(ERROR_INVALID_PARAMETER, RegQueryValueExA(key_, "Value", nullptr, nullptr, buffer, nullptr))
      << "a buffer without its size";

  DWORD type = 0xdeadbeef;
  DWORD size = sizeof(buffer);
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegQueryValueExA(key_, "Missing", nullptr, &type, buffer, &size));
  EXPECT_EQ(DWORD{sizeof(buffer)}, size) << "the size is left alone for a missing value";
  EXPECT_EQ(DWORD{REG_NONE}, type);
}

TEST_F(RegistryTest, TextValuesAreKeptUpToTheirTerminatorWhateverTheCount) {
  struct Case {
    const char* text;
    DWORD count;
    std::vector<BYTE> kept;
  };
  const Case cases[] = {
      {"1", 2, Bytes("1", 2)},       {"2", 1, Bytes("2", 2)},   {"", 1, Bytes("", 1)},
      {"23", 1, Bytes("23", 3)},     {"abc", 0, Bytes("abc", 4)}, {"ab\0cd", 6, Bytes("ab", 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\" with count " + std::to_string(c.count));
    Set("Text", REG_SZ, c.text, c.count);
    EXPECT_EQ(c.kept, Stored("Text"));
  }
}

TEST_F(RegistryTest, OtherTypesKeepExactlyTheBytesCounted) {
  const BYTE policy[4] = {0x95, 0, 0, 0};
  Set("Binary", REG_BINARY, policy, 4);
  EXPECT_EQ(std::vector<BYTE>(policy, policy + 4), Stored("Binary"));
  Set("Expand", REG_EXPAND_SZ, "ab", 1);
  EXPECT_EQ(Bytes("a", 1), Stored("Expand")) << "REG_EXPAND_SZ keeps its count: no terminator added";
  Set("Empty", REG_BINARY, "", 0);
  EXPECT_EQ(std::vector<BYTE>(), Stored("Empty"));
}

TEST_F(RegistryTest, TheUnnamedValueIsReachedByNullAndEmptyNames) {
  Set(nullptr, REG_SZ, "def", 4);
  EXPECT_EQ(Bytes("def", 4), Stored(""));
}

TEST_F(RegistryTest, EnumeratesSubkeysInNameOrderIgnoringCase) {
  for (const char* name : {"bsub", "Csub", "asub"}) {
    HKEY sub;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyA(key_, name, &sub));
    RegCloseKey(sub);
  }
  const char* expected[] = {"asub", "bsub", "Csub"};
  for (DWORD index = 0; index < 3; ++index) {
    char name[16];
    ASSERT_EQ(ERROR_SUCCESS, RegEnumKeyA(key_, index, name, sizeof(name))) << index;
    EXPECT_STREQ(expected[index], name);
  }
  char name[16];
  EXPECT_EQ(ERROR_NO_MORE_ITEMS, RegEnumKeyA(key_, 3, name, sizeof(name)));

  std::memset(name, 'x', sizeof(name));
  EXPECT_EQ(ERROR_MORE_DATA, RegEnumKeyA(key_, 0, name, 4)) << "no room for the terminator";
  EXPECT_EQ('x', name[0]) << "nothing written";
  EXPECT_EQ(ERROR_SUCCESS, RegEnumKeyA(key_, 0, name, 5));
  EXPECT_STREQ("asub", name);
}

// A subkey name fits a buffer of 20 with up to 19 characters; a name of 20
// or more fails the enumeration at its index, and nothing is written.
TEST_F(RegistryTest, ASubkeyNameFitsWithRoomForItsTerminatorOnly) {
  const std::string nineteen = "0123456789012345678";
  for (const std::string& name : {nineteen, nineteen + "9", nineteen + "9X"}) {
    HKEY sub;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyA(key_, name.c_str(), &sub));
    RegCloseKey(sub);
  }
  char name[20];
  ASSERT_EQ(ERROR_SUCCESS, RegEnumKeyA(key_, 0, name, sizeof(name)));
  EXPECT_EQ(nineteen, name);
  for (DWORD index : {1u, 2u}) {
    std::memset(name, 'x', sizeof(name));
    EXPECT_EQ(ERROR_MORE_DATA, RegEnumKeyA(key_, index, name, sizeof(name))) << index;
    EXPECT_EQ('x', name[0]) << index;
  }
  EXPECT_EQ(ERROR_NO_MORE_ITEMS, RegEnumKeyA(key_, 3, name, sizeof(name)));
}

TEST_F(RegistryTest, DeleteValueThenItIsMissing) {
  Set("Gone", REG_SZ, "x", 2);
  EXPECT_EQ(ERROR_SUCCESS, RegDeleteValueA(key_, "GONE"));
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegDeleteValueA(key_, "Gone"));
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegQueryValueExA(key_, "Gone", nullptr, nullptr, nullptr, nullptr));
}

TEST_F(RegistryTest, ClosedAndBogusHandlesAreInvalid) {
  HKEY opened;
  ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(key_, "", 0, KEY_QUERY_VALUE, &opened));
  EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(opened));
  EXPECT_EQ(ERROR_INVALID_HANDLE, RegCloseKey(opened));
  EXPECT_EQ(ERROR_INVALID_HANDLE, RegQueryValueExA(opened, "x", nullptr, nullptr, nullptr, nullptr));
  HKEY child = kPoisonKey;
  EXPECT_EQ(ERROR_INVALID_HANDLE, RegOpenKeyA(opened, "x", &child));
  EXPECT_EQ(ERROR_INVALID_HANDLE, RegCloseKey(nullptr));
  EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(HKEY_CURRENT_USER)) << "a predefined root always closes";
}

}  // namespace
