#include "common/phonebook_store.h"

#include <cstring>

#include "common/registry_text.h"

namespace testbed {

const char kDialUpKey[] = "Software\\PlaxiNow Testbed\\Dial-Up";
const char kPhonebookKey[] = "Software\\PlaxiNow Testbed\\Dial-Up\\Phonebook";

namespace {

constexpr size_t kMostKeyPath = 400;

bool ReadText(const char* key, const char* name, char* text, DWORD capacity) {
  HKEY opened = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) {
    return false;
  }
  DWORD type = REG_NONE;
  DWORD size = capacity;
  const LONG result = RegQueryValueExA(opened, name, nullptr, &type, reinterpret_cast<BYTE*>(text), &size);
  RegCloseKey(opened);
  if (result != ERROR_SUCCESS || type != REG_SZ || size == 0 || text[size - 1] != '\0') {
    return false;
  }
  return true;
}

bool EntryKeyPath(const char* entry, char (&path)[kMostKeyPath]) {
  const size_t prefix = std::strlen(kPhonebookKey);
  const size_t length = std::strlen(entry);
  if (length == 0 || prefix + 1 + length + 1 > sizeof(path)) {
    return false;
  }
  std::memcpy(path, kPhonebookKey, prefix);
  path[prefix] = '\\';
  std::memcpy(path + prefix + 1, entry, length + 1);
  return true;
}

}  // namespace

bool PhonebookEntryName(DWORD index, char* name, DWORD capacity) {
  HKEY phonebook = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kPhonebookKey, 0, KEY_ENUMERATE_SUB_KEYS, &phonebook) != ERROR_SUCCESS) {
    return false;
  }
  DWORD size = capacity;
  const LONG result = RegEnumKeyExA(phonebook, index, name, &size, nullptr, nullptr, nullptr, nullptr);
  RegCloseKey(phonebook);
  return result == ERROR_SUCCESS;
}

bool PhonebookHasEntry(const char* entry) {
  char path[kMostKeyPath];
  HKEY opened = nullptr;
  if (!EntryKeyPath(entry, path) || RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &opened) != ERROR_SUCCESS) {
    return false;
  }
  RegCloseKey(opened);
  return true;
}

bool ReadEntryText(const char* entry, const char* name, char* text, DWORD capacity) {
  char path[kMostKeyPath];
  return EntryKeyPath(entry, path) && ReadText(path, name, text, capacity);
}

LONG AddPhonebookEntry(const char* entry, const char* userName) {
  char path[kMostKeyPath];
  if (!EntryKeyPath(entry, path)) {
    return ERROR_INVALID_NAME;
  }
  return WriteMachineText(path, "User Name", userName);
}

bool ReadDialUpText(const char* name, char* text, DWORD capacity) {
  return ReadText(kDialUpKey, name, text, capacity);
}

DWORD ReadDialUpNumber(const char* name) {
  return ReadMachineNumber(kDialUpKey, name);
}

LONG WriteDialUpText(const char* name, const char* text) {
  return WriteMachineText(kDialUpKey, name, text);
}

}  // namespace testbed
