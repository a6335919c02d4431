// The dial-up checks on Windows: the testbed's stand-in library, its entry
// and dial script in its registry key, removed again after each check.
#include <cstdio>
#include <string>

#include "common/phonebook_store.h"
#include "dial_up_fixture.h"

void DialUpTest::AddEntry(const std::string& name, const std::vector<DialReport>& reports) {
  entry_ = name;
  ASSERT_EQ(ERROR_SUCCESS, testbed::AddPhonebookEntry(name.c_str(), ""));
  std::string script;
  for (const DialReport& report : reports) {
    char step[32];
    std::snprintf(step, sizeof(step), "%s%lu:%lu", script.empty() ? "" : " ", report.state, report.error);
    script += step;
  }
  ASSERT_EQ(ERROR_SUCCESS, testbed::WriteDialUpText("Dial Script", script.c_str()));
}

DialUpTest::~DialUpTest() {
  if (entry_.empty()) return;
  RegDeleteKeyA(HKEY_LOCAL_MACHINE, (std::string(testbed::kPhonebookKey) + "\\" + entry_).c_str());
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, testbed::kDialUpKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
  RegDeleteValueA(key, "Dial Script");
  RegCloseKey(key);
}
