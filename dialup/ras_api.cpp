// The RAS binding: loading "rasapi32.dll", dialling with the adoption of a
// live connection, the status of the held connection, and hanging up with a
// bounded wait.
#include "dialup/ras_api.h"

#include <string.h>

#include "common/message_pump.h"
#include "common/text.h"
#include "dialup/ras_dial_event.h"
#include "framework/memory_wipe.h"

namespace {

// The live connections looked through before a dial.
constexpr DWORD kMostConnections = 32;
// How long a hang-up is waited for, and the pause between two looks.
constexpr DWORD kHangUpWaitMs = 3000;
constexpr DWORD kHangUpPollMs = 50;

bool IsConnectionTo(const RASCONNA& connection, const CString& entry) {
  const int length = entry.GetLength();
  return length <= RAS_MaxEntryName && memcmp(connection.szEntryName, entry, length + 1) == 0;
}

}  // namespace

CRasApi::CRasApi() : m_library("rasapi32.dll") { Load(); }

CRasApi::CRasApi(const RasFunctions& functions) : m_library("rasapi32.dll"), m_functions(functions) {}

CRasApi::~CRasApi() { Unload(); }

int CRasApi::Load() {
  const int loaded = m_library.Load() ? 1 : 0;
  if (m_library.IsLoaded()) m_functions = m_library.Bound();
  return loaded;
}

void CRasApi::Unload() {
  m_library.Free();
  m_functions = RasFunctions();
}

int CRasApi::Dial(const char* entry, const char* userName, const char* password, CWnd& notifyWindow) {
  m_dwLastError = 0;
  const UINT notification = RasDialEventMessage();
  m_strEntry = entry;
  m_strUserName = userName;
  m_hConn = nullptr;
  if (AdoptConnectedEntry(notifyWindow, notification)) return 1;
  if (m_nDialled == kMostDialled) {
    m_dwLastError = kRasPortStillOpen;
    return 0;
  }

  RASDIALPARAMSA parameters;
  FillDialParameters(&parameters, password);
  HRASCONN dialled = nullptr;
  m_dwLastError = CallRasDial(&parameters, notifyWindow.GetSafeHwnd(), &dialled);
  WipeMemory(&parameters, sizeof(parameters));
  if (dialled != nullptr) NoteDialled(dialled);
  if (m_dwLastError == 0) {
    m_hConn = dialled;
    return 1;
  }
  if (dialled == nullptr) return 0;
  const DWORD hangUp = CallRasHangUp(dialled);
  if (hangUp == 0 || hangUp == ERROR_INVALID_HANDLE) ForgetDialled(dialled);
  return 0;
}

BOOL CRasApi::AdoptConnectedEntry(CWnd& notifyWindow, UINT notification) {
  RASCONNA connections[kMostConnections] = {};
  connections[0].dwSize = sizeof(RASCONNA);
  DWORD size = sizeof(connections);
  DWORD count = 0;
  if (CallRasEnumConnections(connections, &size, &count) != 0) return FALSE;
  if (count > kMostConnections) count = kMostConnections;
  for (DWORD i = 0; i < count; ++i) {
    if (!IsConnectionTo(connections[i], m_strEntry)) continue;
    RASCONNSTATUSA status;
    status.dwSize = sizeof(status);
    const HRASCONN connection = connections[i].hrasconn;
    if (CallRasGetConnectStatus(connection, &status) == 0 && status.rasconnstate == RASCS_Connected) {
      m_hConn = connection;
      notifyWindow.PostMessage(notification, RASCS_Connected, 0);
      return TRUE;
    }
    CallRasHangUp(connection);
  }
  return FALSE;
}

void CRasApi::FillDialParameters(RASDIALPARAMSA* parameters, const char* password) const {
  memset(parameters, 0, sizeof(*parameters));
  parameters->dwSize = sizeof(*parameters);
  CopyText(parameters->szEntryName, m_strEntry);
  if (!m_strUserName.IsEmpty()) CopyText(parameters->szUserName, m_strUserName);
  if (password != nullptr && password[0] != '\0') CopyText(parameters->szPassword, password);
}

int CRasApi::HangUp() {
  if (m_hConn == nullptr) {
    m_dwLastError = 0;
    return 1;
  }
  const int gone = HangUpAndWait(m_hConn);
  // A refused hang-up keeps the connection held; one that was taken lets it go.
  if (m_dwLastError == 0) m_hConn = nullptr;
  return gone;
}

int CRasApi::HangUpAndWait(HRASCONN connection) {
  m_dwLastError = CallRasHangUp(connection);
  if (m_dwLastError == ERROR_INVALID_HANDLE) {
    ForgetDialled(connection);
    m_dwLastError = 0;
    return 1;
  }
  if (m_dwLastError != 0) return 0;
  ForgetDialled(connection);
  const DWORD start = GetTickCount();
  MessagePump pump;
  for (;;) {
    RASCONNSTATUSA status;
    status.dwSize = sizeof(status);
    if (CallRasGetConnectStatus(connection, &status) == ERROR_INVALID_HANDLE) return 1;
    if (GetTickCount() - start > kHangUpWaitMs) return 0;
    pump.DispatchOne();
    Sleep(kHangUpPollMs);
  }
}

HeldConnection CRasApi::CheckConnection() const {
  if (m_hConn == nullptr) return HeldConnection::kNone;
  RASCONNSTATUSA status;
  memset(&status, 0, sizeof(status));
  status.dwSize = sizeof(status);
  const DWORD result = CallRasGetConnectStatus(m_hConn, &status);
  if (result == ERROR_INVALID_HANDLE) return HeldConnection::kFailed;
  if (result != 0) return HeldConnection::kUndecided;
  if (status.dwError != 0 || status.rasconnstate == RASCS_Disconnected) return HeldConnection::kFailed;
  return status.rasconnstate == RASCS_Connected ? HeldConnection::kConnected : HeldConnection::kUndecided;
}

void CRasApi::HangUpDialled(BOOL keepHeld) {
  const HRASCONN kept = keepHeld ? m_hConn : nullptr;
  HRASCONN dialled[kMostDialled];
  const UINT count = m_nDialled;
  memcpy(dialled, m_dialled, sizeof(dialled));
  for (UINT i = 0; i < count; ++i) {
    if (dialled[i] != kept) HangUpAndWait(dialled[i]);
  }
  m_hConn = kept;
  m_dwLastError = 0;
}

void CRasApi::NoteDialled(HRASCONN connection) {
  if (m_nDialled < kMostDialled) m_dialled[m_nDialled++] = connection;
}

void CRasApi::ForgetDialled(HRASCONN connection) {
  for (UINT i = 0; i < m_nDialled; ++i) {
    if (m_dialled[i] != connection) continue;
    m_dialled[i] = m_dialled[--m_nDialled];
    m_dialled[m_nDialled] = nullptr;
    return;
  }
}

DWORD CRasApi::EnumEntries(LPRASENTRYNAMEA entries, LPDWORD size, LPDWORD count) const {
  return CallBound(m_functions.pfnRasEnumEntriesA, kRasFunctionMissing, nullptr, nullptr, entries, size, count);
}

DWORD CRasApi::GetEntryDialParams(LPRASDIALPARAMSA parameters, LPBOOL passwordReturned) const {
  return CallBound(m_functions.pfnRasGetEntryDialParamsA, kRasFunctionMissing, nullptr, parameters, passwordReturned);
}

DWORD CRasApi::EditPhonebookEntry(HWND owner, LPCSTR entry) const {
  return CallBound(m_functions.pfnRasEditPhonebookEntryA, kRasFunctionMissing, owner, nullptr, entry);
}

DWORD CRasApi::CallRasDial(LPRASDIALPARAMSA parameters, HWND notifyWindow, LPHRASCONN connection) {
  return CallBound(m_functions.pfnRasDialA, kRasFunctionMissing, nullptr, nullptr, parameters, RAS_NOTIFIER_WINDOW,
                   notifyWindow, connection);
}

DWORD CRasApi::CallRasHangUp(HRASCONN connection) const {
  return CallBound(m_functions.pfnRasHangUpA, kRasFunctionMissing, connection);
}

DWORD CRasApi::CallRasGetConnectStatus(HRASCONN connection, LPRASCONNSTATUSA status) const {
  return CallBound(m_functions.pfnRasGetConnectStatusA, kRasFunctionMissing, connection, status);
}

DWORD CRasApi::CallRasEnumConnections(LPRASCONNA connections, LPDWORD size, LPDWORD count) const {
  return CallBound(m_functions.pfnRasEnumConnectionsA, kRasFunctionMissing, connections, size, count);
}
