// The recording stand-ins for RAS's seven functions.
#include "support/fake_ras.h"

#include <cstring>

namespace testras {

const char* const kRasFunctionNames[kRasFunctionCount] = {"RasDialA",
                                                          "RasHangUpA",
                                                          "RasGetConnectStatusA",
                                                          "RasEnumConnectionsA",
                                                          "RasEditPhonebookEntryA",
                                                          "RasGetEntryDialParamsA",
                                                          "RasEnumEntriesA"};

namespace {

FakeRas* g_ras = nullptr;

FakeRas& Ras() { return *g_ras; }

void Record(const char* function, HRASCONN connection = nullptr) {
  Ras().calls.push_back(RasCall{function, connection, GetTickCount()});
}

void CopyName(char* target, size_t capacity, const std::string& name) {
  std::memset(target, 0, capacity);
  std::memcpy(target, name.data(), name.size() < capacity ? name.size() : capacity - 1);
}

DWORD WINAPI FakeDial(LPRASDIALEXTENSIONS extensions, LPCSTR phonebook, LPRASDIALPARAMSA parameters, DWORD notifierType,
                      LPVOID notifier, LPHRASCONN connection) {
  Record("RasDialA");
  FakeRas& ras = Ras();
  ras.phonebookNamed |= extensions != nullptr || phonebook != nullptr;
  ras.dialParameters = *parameters;
  ras.dialNotifierType = notifierType;
  ras.dialNotifier = notifier;
  ras.dialHandleGiven = *connection;
  if (ras.dialHandle != nullptr) *connection = ras.dialHandle;
  return ras.dialResult;
}

DWORD WINAPI FakeHangUp(HRASCONN connection) {
  Record("RasHangUpA", connection);
  if (Ras().hangUpResult == 0) Ras().statusCallsSinceHangUp = 0;
  return Ras().hangUpResult;
}

DWORD WINAPI FakeGetConnectStatus(HRASCONN connection, LPRASCONNSTATUSA status) {
  Record("RasGetConnectStatusA", connection);
  FakeRas& ras = Ras();
  ras.statusDwSizes.push_back(status->dwSize);
  if (ras.onStatus) ras.onStatus();
  for (const LiveConnection& live : ras.connections) {
    if (live.handle != connection) continue;
    status->rasconnstate = live.state;
    return live.statusResult;
  }
  if (ras.statusCallsSinceHangUp >= 0 && ras.statusCallsUntilGone >= 0 &&
      ras.statusCallsSinceHangUp++ >= ras.statusCallsUntilGone) {
    return ERROR_INVALID_HANDLE;
  }
  status->rasconnstate = ras.statusState;
  status->dwError = ras.statusError;
  return ras.statusResult;
}

DWORD WINAPI FakeEnumConnections(LPRASCONNA connections, LPDWORD size, LPDWORD count) {
  Record("RasEnumConnectionsA");
  FakeRas& ras = Ras();
  ras.connectionsSizeGiven = *size;
  ras.connectionsDwSize = connections[0].dwSize;
  if (ras.enumConnectionsResult != 0) return ras.enumConnectionsResult;
  for (size_t i = 0; i < ras.connections.size(); ++i) {
    connections[i].hrasconn = ras.connections[i].handle;
    CopyName(connections[i].szEntryName, sizeof(connections[i].szEntryName), ras.connections[i].entry);
  }
  *count = static_cast<DWORD>(ras.connections.size());
  return 0;
}

DWORD WINAPI FakeEditPhonebookEntry(HWND owner, LPCSTR phonebook, LPCSTR entryName) {
  Record("RasEditPhonebookEntryA");
  FakeRas& ras = Ras();
  ras.phonebookNamed |= phonebook != nullptr;
  ras.editOwner = owner;
  ras.editedEntry = entryName;
  return ras.editResult;
}

DWORD WINAPI FakeGetEntryDialParams(LPCSTR phonebook, LPRASDIALPARAMSA parameters, LPBOOL passwordReturned) {
  Record("RasGetEntryDialParamsA");
  FakeRas& ras = Ras();
  ras.phonebookNamed |= phonebook != nullptr;
  ras.entryParamsAsked = *parameters;
  if (ras.entryParamsResult != 0) return ras.entryParamsResult;
  CopyName(parameters->szUserName, sizeof(parameters->szUserName), ras.storedUserName);
  // The password field is filled either way: only the flag says whether it
  // counts.
  CopyName(parameters->szPassword, sizeof(parameters->szPassword), ras.storedPassword);
  *passwordReturned = ras.passwordReturned;
  return 0;
}

DWORD WINAPI FakeEnumEntries(LPCSTR reserved, LPCSTR phonebook, LPRASENTRYNAMEA entries, LPDWORD size, LPDWORD count) {
  Record("RasEnumEntriesA");
  FakeRas& ras = Ras();
  ras.phonebookNamed |= reserved != nullptr || phonebook != nullptr;
  ras.entriesSizeGiven = *size;
  ras.entriesDwSize = entries[0].dwSize;
  if (ras.enumEntriesResult != 0) return ras.enumEntriesResult;
  for (size_t i = 0; i < ras.entries.size(); ++i) {
    CopyName(entries[i].szEntryName, sizeof(entries[i].szEntryName), ras.entries[i]);
  }
  *count = static_cast<DWORD>(ras.entries.size());
  return 0;
}

template <typename Function>
FARPROC Export(Function function) {
  return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(function));
}

}  // namespace

FakeRas::FakeRas() { g_ras = this; }

FakeRas::~FakeRas() { g_ras = nullptr; }

RasFunctions FakeRas::Table() const {
  return RasFunctions{FakeDial,
                      FakeHangUp,
                      FakeGetConnectStatus,
                      FakeEnumConnections,
                      FakeEditPhonebookEntry,
                      FakeGetEntryDialParams,
                      FakeEnumEntries};
}

win95::Libraries::Functions FakeRas::Exports(const std::string& missing) const {
  const FARPROC functions[kRasFunctionCount] = {Export(FakeDial),
                                Export(FakeHangUp),
                                Export(FakeGetConnectStatus),
                                Export(FakeEnumConnections),
                                Export(FakeEditPhonebookEntry),
                                Export(FakeGetEntryDialParams),
                                Export(FakeEnumEntries)};
  win95::Libraries::Functions exports;
  for (int i = 0; i < kRasFunctionCount; ++i) {
    if (missing != kRasFunctionNames[i]) exports[kRasFunctionNames[i]] = functions[i];
  }
  return exports;
}

std::vector<std::string> FakeRas::CallNames() const {
  std::vector<std::string> names;
  for (const RasCall& call : calls) names.push_back(call.function);
  return names;
}

}  // namespace testras
