// The functions "rasapi32.dll" exports on the simulated PC, answered by the
// current PC's Remote Access Service. A program reaches them only through
// GetProcAddress.
#include <windows.h>
#include <ras.h>

#include <string>

#include "faults.h"
#include "pc.h"
#include "remote_access.h"

using win95::Pc;

namespace {

// What RAS answers when it cannot do a call: the phonebook cannot be opened,
// no port is free to dial on, or it has no memory left.
constexpr DWORD kCannotOpenPhonebook = 621;
constexpr DWORD kPortNotAvailable = 633;

bool Fails(const char* call) { return Pc::Current().faults().Fails(win95::Fault::kRas, call); }

}  // namespace

extern "C" {

DWORD WINAPI RasDialA(LPRASDIALEXTENSIONS extensions, LPCSTR phonebook, LPRASDIALPARAMSA parameters,
                      DWORD notifierType, LPVOID notifier, LPHRASCONN connection) {
  if (Fails("RasDialA")) return kPortNotAvailable;
  if (extensions != nullptr) throw win95::Stuck("RasDialA with dial extensions is not modelled");
  return Pc::Current().ras().Dial(phonebook, parameters, notifierType, notifier, connection);
}

DWORD WINAPI RasHangUpA(HRASCONN connection) {
  if (Fails("RasHangUpA")) return ERROR_NOT_ENOUGH_MEMORY;
  return Pc::Current().ras().HangUp(connection);
}

DWORD WINAPI RasGetConnectStatusA(HRASCONN connection, LPRASCONNSTATUSA status) {
  if (Fails("RasGetConnectStatusA")) return ERROR_NOT_ENOUGH_MEMORY;
  return Pc::Current().ras().GetConnectStatus(connection, status);
}

DWORD WINAPI RasEnumConnectionsA(LPRASCONNA connections, LPDWORD size, LPDWORD count) {
  if (Fails("RasEnumConnectionsA")) return ERROR_NOT_ENOUGH_MEMORY;
  return Pc::Current().ras().EnumConnections(connections, size, count);
}

DWORD WINAPI RasEditPhonebookEntryA(HWND owner, LPCSTR phonebook, LPCSTR entryName) {
  if (Fails("RasEditPhonebookEntryA")) return kCannotOpenPhonebook;
  return Pc::Current().ras().EditPhonebookEntry(owner, phonebook, entryName);
}

DWORD WINAPI RasGetEntryDialParamsA(LPCSTR phonebook, LPRASDIALPARAMSA parameters, LPBOOL passwordReturned) {
  if (Fails("RasGetEntryDialParamsA")) return kCannotOpenPhonebook;
  return Pc::Current().ras().GetEntryDialParams(phonebook, parameters, passwordReturned);
}

DWORD WINAPI RasEnumEntriesA(LPCSTR reserved, LPCSTR phonebook, LPRASENTRYNAMEA entries, LPDWORD size,
                             LPDWORD count) {
  if (Fails("RasEnumEntriesA")) return kCannotOpenPhonebook;
  return Pc::Current().ras().EnumEntries(reserved, phonebook, entries, size, count);
}

}  // extern "C"

namespace win95 {

Libraries::Functions RasExports() {
  return {
      {"RasDialA", Exported(RasDialA)},
      {"RasHangUpA", Exported(RasHangUpA)},
      {"RasGetConnectStatusA", Exported(RasGetConnectStatusA)},
      {"RasEnumConnectionsA", Exported(RasEnumConnectionsA)},
      {"RasEditPhonebookEntryA", Exported(RasEditPhonebookEntryA)},
      {"RasGetEntryDialParamsA", Exported(RasGetEntryDialParamsA)},
      {"RasEnumEntriesA", Exported(RasEnumEntriesA)},
  };
}

}  // namespace win95
