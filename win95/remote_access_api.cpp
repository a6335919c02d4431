// The functions "rasapi32.dll" exports on the simulated PC, answered by the
// current PC's Remote Access Service. A program reaches them only through
// GetProcAddress.
#include <windows.h>
#include <ras.h>

#include "pc.h"
#include "remote_access.h"

using win95::Pc;

extern "C" {

DWORD WINAPI RasDialA(LPRASDIALEXTENSIONS extensions, LPCSTR phonebook, LPRASDIALPARAMSA parameters,
                      DWORD notifierType, LPVOID notifier, LPHRASCONN connection) {
  if (extensions != nullptr) throw win95::Stuck("RasDialA with dial extensions is not modelled");
  return Pc::Current().ras().Dial(phonebook, parameters, notifierType, notifier, connection);
}

DWORD WINAPI RasHangUpA(HRASCONN connection) { return Pc::Current().ras().HangUp(connection); }

DWORD WINAPI RasGetConnectStatusA(HRASCONN connection, LPRASCONNSTATUSA status) {
  return Pc::Current().ras().GetConnectStatus(connection, status);
}

DWORD WINAPI RasEnumConnectionsA(LPRASCONNA connections, LPDWORD size, LPDWORD count) {
  return Pc::Current().ras().EnumConnections(connections, size, count);
}

DWORD WINAPI RasEditPhonebookEntryA(HWND owner, LPCSTR phonebook, LPCSTR entryName) {
  return Pc::Current().ras().EditPhonebookEntry(owner, phonebook, entryName);
}

DWORD WINAPI RasGetEntryDialParamsA(LPCSTR phonebook, LPRASDIALPARAMSA parameters, LPBOOL passwordReturned) {
  return Pc::Current().ras().GetEntryDialParams(phonebook, parameters, passwordReturned);
}

DWORD WINAPI RasEnumEntriesA(LPCSTR reserved, LPCSTR phonebook, LPRASENTRYNAMEA entries, LPDWORD size,
                             LPDWORD count) {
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
