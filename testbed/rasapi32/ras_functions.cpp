// The stand-in Remote Access Service library, "rasapi32.dll" in the system
// directory: the seven ANSI functions the launcher binds, over the testbed's
// phonebook and dial script (common/phonebook_store.h) and the library's one
// connection (connection.h). Each function checks the dwSize of the
// structures it is given against the Windows 95 layouts and answers
// ERROR_INVALID_SIZE otherwise, as the service tells structure versions
// apart by their sizes.
#include <windows.h>

#include <cstring>
#include <cwchar>

#include "common/phonebook_store.h"
#include "ras.h"
#include "rasapi32/connection.h"

namespace {

constexpr char kDeviceType[] = "modem";
constexpr char kDeviceName[] = "Standard Modem";

void CopyBounded(char* target, size_t capacity, const char* text) {
  const size_t length = strnlen(text, capacity - 1);
  std::memcpy(target, text, length);
  target[length] = '\0';
}

// The entry name of dial parameters, which need not be terminated.
bool EntryOf(const RASDIALPARAMSA& parameters, char (&entry)[RAS_MaxEntryName + 1]) {
  std::memcpy(entry, parameters.szEntryName, sizeof(entry));
  entry[RAS_MaxEntryName] = '\0';
  return entry[0] != '\0';
}

// The dialled password goes to the registry, which the wineserver keeps,
// and is copied nowhere in the dialler's process on the way: the ANSI
// registry call would convert it in a heap block it frees as it is, so it
// is converted here, on the stack, and handed over in UTF-16, then wiped.
void RecordDialledPassword(const RASDIALPARAMSA& parameters) {
  WCHAR password[RAS_PasswordLength + 1];
  const int length = static_cast<int>(strnlen(parameters.szPassword, RAS_PasswordLength));
  const int converted = MultiByteToWideChar(CP_ACP, 0, parameters.szPassword, length, password, RAS_PasswordLength);
  password[converted > 0 ? converted : 0] = L'\0';
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, testbed::kDialUpKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                      nullptr, &key, nullptr) == ERROR_SUCCESS) {
    RegSetValueExW(key, L"Dialled Password", 0, REG_SZ, reinterpret_cast<const BYTE*>(password),
                   static_cast<DWORD>((wcslen(password) + 1) * sizeof(WCHAR)));
    RegCloseKey(key);
  }
  SecureZeroMemory(password, sizeof(password));
}

void RecordDial(const RASDIALPARAMSA& parameters, const char* entry) {
  char userName[RAS_UserNameLength + 1];
  CopyBounded(userName, sizeof(userName), parameters.szUserName);
  testbed::WriteDialUpText("Dialled Entry", entry);
  testbed::WriteDialUpText("Dialled User Name", userName);
  RecordDialledPassword(parameters);
}

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    DisableThreadLibraryCalls(module);
    rasapi32::InitializeConnections(module);
  }
  return TRUE;
}

DWORD WINAPI RasDialA(LPRASDIALEXTENSIONS, LPCSTR, LPRASDIALPARAMSA parameters, DWORD notifierType,
                      LPVOID notifier, LPHRASCONN connection) {
  if (parameters == nullptr || connection == nullptr) return ERROR_INVALID_PARAMETER;
  if (parameters->dwSize != sizeof(RASDIALPARAMSA)) return ERROR_INVALID_SIZE;
  if (notifierType != RAS_NOTIFIER_WINDOW || !IsWindow(static_cast<HWND>(notifier))) return ERROR_INVALID_PARAMETER;
  char entry[RAS_MaxEntryName + 1];
  if (!EntryOf(*parameters, entry) || !testbed::PhonebookHasEntry(entry)) return ERROR_CANNOT_FIND_PHONEBOOK_ENTRY;
  RecordDial(*parameters, entry);
  return rasapi32::StartDial(entry, static_cast<HWND>(notifier), connection);
}

DWORD WINAPI RasHangUpA(HRASCONN connection) {
  return rasapi32::HangUp(connection);
}

DWORD WINAPI RasGetConnectStatusA(HRASCONN connection, LPRASCONNSTATUSA status) {
  if (status == nullptr) return ERROR_INVALID_PARAMETER;
  if (status->dwSize != sizeof(RASCONNSTATUSA)) return ERROR_INVALID_SIZE;
  rasapi32::ConnectionState found;
  if (!rasapi32::FindConnection(connection, &found)) return ERROR_INVALID_HANDLE;
  status->rasconnstate = static_cast<RASCONNSTATE>(found.state);
  status->dwError = found.error;
  CopyBounded(status->szDeviceType, sizeof(status->szDeviceType), kDeviceType);
  CopyBounded(status->szDeviceName, sizeof(status->szDeviceName), kDeviceName);
  return 0;
}

DWORD WINAPI RasEnumConnectionsA(LPRASCONNA connections, LPDWORD size, LPDWORD count) {
  if (connections == nullptr || size == nullptr || count == nullptr) return ERROR_INVALID_PARAMETER;
  if (connections[0].dwSize != sizeof(RASCONNA)) return ERROR_INVALID_SIZE;
  rasapi32::ConnectionState live;
  const DWORD found = rasapi32::LiveConnection(&live) ? 1 : 0;
  const DWORD needed = found * sizeof(RASCONNA);
  if (*size < needed) {
    *size = needed;
    *count = found;
    return ERROR_BUFFER_TOO_SMALL;
  }
  *size = needed;
  *count = found;
  if (found != 0) {
    connections[0].hrasconn = live.handle;
    std::memcpy(connections[0].szEntryName, live.entry, sizeof(connections[0].szEntryName));
    CopyBounded(connections[0].szDeviceType, sizeof(connections[0].szDeviceType), kDeviceType);
    CopyBounded(connections[0].szDeviceName, sizeof(connections[0].szDeviceName), kDeviceName);
  }
  return 0;
}

// The stand-in has no entry editor to show: an entry that exists is taken
// as edited.
DWORD WINAPI RasEditPhonebookEntryA(HWND, LPCSTR, LPCSTR entryName) {
  if (entryName == nullptr || !testbed::PhonebookHasEntry(entryName)) return ERROR_CANNOT_FIND_PHONEBOOK_ENTRY;
  return 0;
}

DWORD WINAPI RasGetEntryDialParamsA(LPCSTR, LPRASDIALPARAMSA parameters, LPBOOL passwordReturned) {
  if (parameters == nullptr || passwordReturned == nullptr) return ERROR_INVALID_PARAMETER;
  if (parameters->dwSize != sizeof(RASDIALPARAMSA)) return ERROR_INVALID_SIZE;
  char entry[RAS_MaxEntryName + 1];
  if (!EntryOf(*parameters, entry) || !testbed::PhonebookHasEntry(entry)) return ERROR_CANNOT_FIND_PHONEBOOK_ENTRY;
  if (!testbed::ReadEntryText(entry, "User Name", parameters->szUserName, sizeof(parameters->szUserName))) {
    parameters->szUserName[0] = '\0';
  }
  *passwordReturned =
      testbed::ReadEntryText(entry, "Password", parameters->szPassword, sizeof(parameters->szPassword));
  if (!*passwordReturned) parameters->szPassword[0] = '\0';
  return 0;
}

DWORD WINAPI RasEnumEntriesA(LPCSTR, LPCSTR, LPRASENTRYNAMEA entries, LPDWORD size, LPDWORD count) {
  if (entries == nullptr || size == nullptr || count == nullptr) return ERROR_INVALID_PARAMETER;
  if (entries[0].dwSize != sizeof(RASENTRYNAMEA)) return ERROR_INVALID_SIZE;
  DWORD found = 0;
  char name[RAS_MaxEntryName + 1];
  while (testbed::PhonebookEntryName(found, name, sizeof(name))) ++found;
  const DWORD needed = found * sizeof(RASENTRYNAMEA);
  *count = found;
  if (*size < needed) {
    *size = needed;
    return ERROR_BUFFER_TOO_SMALL;
  }
  *size = needed;
  for (DWORD index = 0; index < found; ++index) {
    entries[index].dwSize = sizeof(RASENTRYNAMEA);
    if (!testbed::PhonebookEntryName(index, entries[index].szEntryName, sizeof(entries[index].szEntryName))) {
      entries[index].szEntryName[0] = '\0';
    }
  }
  return 0;
}

}  // extern "C"
