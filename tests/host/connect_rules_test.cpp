// The connection dialog's rules that need no window: the entry selected
// first, the local network's entry, the stored credentials of an entry and
// the enumeration of the phonebook, over recording stand-ins for RAS.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "dialup/entry_credentials.h"
#include "dialup/entry_enumeration.h"
#include "dialup/lan_entry.h"
#include "dialup/preferred_entry.h"
#include "support/fake_ras.h"
#include "support/launcher_pc.h"

namespace {

using testpc::kLanEntry;
using testras::FakeRas;

std::vector<RASENTRYNAMEA> EntryNames(const std::vector<std::string>& names) {
  std::vector<RASENTRYNAMEA> entries(names.size() + 1);
  for (size_t i = 0; i < names.size(); ++i) {
    entries[i].dwSize = sizeof(RASENTRYNAMEA);
    std::strncpy(entries[i].szEntryName, names[i].c_str(), RAS_MaxEntryName);
  }
  return entries;
}

TEST(ConnectRules, ThePreferredEntryIsTheFirstPsiNetOne) {
  struct Case {
    std::vector<std::string> names;
    int index;
    BOOL found;
  };
  const Case cases[] = {
      {{}, 0, FALSE},
      {{"My Provider", "PSINet Interramp"}, 1, TRUE},
      {{"psinet dial-up", "PSINet Interramp"}, 0, TRUE},
      {{"Work", "Home", "PSINET"}, 2, TRUE},
      {{"Work", "My PSINet", "PSINe"}, 0, FALSE},
  };
  for (const Case& c : cases) {
    std::string listed;
    for (const std::string& name : c.names) listed += "[" + name + "]";
    SCOPED_TRACE(listed);
    const std::vector<RASENTRYNAMEA> entries = EntryNames(c.names);
    const PreferredEntry chosen = ChoosePreferredEntry(entries.data(), static_cast<UINT>(c.names.size()));
    EXPECT_EQ(c.index, chosen.nIndex);
    EXPECT_EQ(c.found, chosen.bPsiNetFound);
  }
}

TEST(ConnectRules, OnlyTheExactLanEntryNeedsNoCredentials) {
  struct Case {
    const char* entry;
    BOOL lan;
  };
  const Case cases[] = {
      {kLanEntry, TRUE},
      {"local area network", FALSE},
      {"Local Area Network 2", FALSE},
      {"Local Area", FALSE},
      {"", FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(c.lan, IsLanEntry(c.entry, kLanEntry));
  }
}

class ConnectRulesOverRas : public ::testing::Test {
 protected:
  testpc::LauncherPc home_;  // the clock the stand-ins read
  FakeRas fake_;
};

TEST_F(ConnectRulesOverRas, AnEntrysCredentialsComeFromRasUnlessItIsTheLan) {
  struct Case {
    const char* name;
    std::string entry;
    DWORD rasResult;
    BOOL passwordReturned;
    bool rasAsked;
    int result;
    BOOL enabled;
    const char* userName;
    const char* password;
  };
  const Case cases[] = {
      {"stored with its password", "Work", 0, TRUE, true, 1, TRUE, "me", "secret"},
      {"stored without a password", "Work", 0, FALSE, true, 1, TRUE, "me", ""},
      {"nothing stored", "Work", ERROR_CANNOT_FIND_PHONEBOOK_ENTRY, TRUE, true, 0, TRUE, "", ""},
      {"the LAN entry", kLanEntry, 0, TRUE, false, 1, FALSE, "", ""},
      {"the LAN's name in other letters", "LOCAL AREA NETWORK", 0, TRUE, true, 1, TRUE, "me", "secret"},
  };
  const CRasApi ras(fake_.Table());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake_.calls.clear();
    fake_.entryParamsResult = c.rasResult;
    fake_.passwordReturned = c.passwordReturned;
    fake_.storedUserName = "me";
    fake_.storedPassword = "secret";
    const EntryCredentials credentials = LookUpEntryCredentials(ras, c.entry.c_str(), kLanEntry);
    EXPECT_EQ(c.result, credentials.nResult);
    EXPECT_EQ(c.enabled, credentials.bEnableFields);
    EXPECT_STREQ(c.userName, credentials.strUserName);
    EXPECT_STREQ(c.password, credentials.strPassword);
    EXPECT_EQ(fake_.calls.size(), c.rasAsked ? 1u : 0u);
  }
}

TEST_F(ConnectRulesOverRas, RasIsAskedWithAZeroFilledRequestForTheNameCut) {
  const CRasApi ras(fake_.Table());
  for (const std::string& entry : {std::string("Work"), std::string(300, 'w')}) {
    SCOPED_TRACE(entry.size());
    LookUpEntryCredentials(ras, entry.c_str(), kLanEntry);
    RASDIALPARAMSA expected;
    std::memset(&expected, 0, sizeof(expected));
    expected.dwSize = 1052;
    std::memcpy(expected.szEntryName, entry.data(), entry.size() < 256 ? entry.size() : 256);
    EXPECT_EQ(0, std::memcmp(&expected, &fake_.entryParamsAsked, sizeof(expected)));
    EXPECT_FALSE(fake_.phonebookNamed);
  }
}

TEST_F(ConnectRulesOverRas, WithoutRasAnEntryHasNoCredentials) {
  RasFunctions table = fake_.Table();
  table.pfnRasGetEntryDialParamsA = nullptr;
  const CRasApi ras(table);
  const EntryCredentials credentials = LookUpEntryCredentials(ras, "Work", kLanEntry);
  EXPECT_EQ(0, credentials.nResult);
  EXPECT_EQ(TRUE, credentials.bEnableFields);
  EXPECT_TRUE(credentials.strUserName.IsEmpty());
}

TEST_F(ConnectRulesOverRas, ThePhonebookIsEnumeratedInItsOrder) {
  const CRasApi ras(fake_.Table());
  RASENTRYNAMEA entries[kMostPhonebookEntries];
  std::memset(entries, 0x5A, sizeof(entries));
  fake_.entries = {"Work", "PSINet Interramp", std::string(256, 'h')};
  UINT count = 0;
  ASSERT_TRUE(EnumPhonebookEntries(ras, entries, count));
  ASSERT_EQ(3u, count);
  EXPECT_EQ(67320u, fake_.entriesSizeGiven);
  EXPECT_EQ(264u, fake_.entriesDwSize);
  EXPECT_FALSE(fake_.phonebookNamed);
  EXPECT_STREQ("Work", entries[0].szEntryName);
  EXPECT_STREQ("PSINet Interramp", entries[1].szEntryName);
  EXPECT_EQ(std::string(256, 'h'), entries[2].szEntryName);
}

TEST_F(ConnectRulesOverRas, AFailedEnumerationCountsNoEntries) {
  struct Case {
    const char* name;
    DWORD result;
    bool bound;
  };
  const Case cases[] = {
      {"more than 255 entries", ERROR_BUFFER_TOO_SMALL, true},
      {"no RAS function", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RasFunctions table = fake_.Table();
    if (!c.bound) table.pfnRasEnumEntriesA = nullptr;
    const CRasApi ras(table);
    fake_.entries = {"Work"};
    fake_.enumEntriesResult = c.result;
    RASENTRYNAMEA entries[kMostPhonebookEntries];
    std::strcpy(entries[0].szEntryName, "Before");
    UINT count = 7;
    EXPECT_FALSE(EnumPhonebookEntries(ras, entries, count));
    EXPECT_EQ(0u, count);
    EXPECT_STREQ("Before", entries[0].szEntryName);
  }
}

}  // namespace
