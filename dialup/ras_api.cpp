// The RAS binding: loading "rasapi32.dll", dialling with the adoption of a
// live connection, and hanging up with a bounded wait.
#include "dialup/ras_api.h"

#include <string.h>

#include "framework/memory_wipe.h"
#include "common/message_pump.h"
#include "common/text.h"
#include "dialup/ras_dial_event.h"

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
  m_strPassword = password;
  if (AdoptConnectedEntry(notifyWindow, notification)) return 1;

  RASDIALPARAMSA parameters;
  FillDialParameters(&parameters);
  m_dwLastError = CallRasDial(&parameters, notifyWindow.GetSafeHwnd());
  WipeMemory(&parameters, sizeof(parameters));
  if (m_dwLastError == 0) return 1;
  if (m_hConn != nullptr) CallRasHangUp(m_hConn);
  m_hConn = nullptr;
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

void CRasApi::FillDialParameters(RASDIALPARAMSA* parameters) const {
  memset(parameters, 0, sizeof(*parameters));
  parameters->dwSize = sizeof(*parameters);
  CopyText(parameters->szEntryName, m_strEntry);
  if (!m_strUserName.IsEmpty()) CopyText(parameters->szUserName, m_strUserName);
  if (!m_strPassword.IsEmpty()) CopyText(parameters->szPassword, m_strPassword);
}

int CRasApi::HangUp() {
  if (m_hConn == nullptr) {
    m_dwLastError = 0;
    return 1;
  }
  m_dwLastError = CallRasHangUp(m_hConn);
  if (m_dwLastError != 0) return 0;
  const DWORD start = GetTickCount();
  MessagePump pump;
  for (;;) {
    RASCONNSTATUSA status;
    status.dwSize = sizeof(status);
    m_dwLastError = CallRasGetConnectStatus(m_hConn, &status);
    if (m_dwLastError == ERROR_INVALID_HANDLE) {
      m_hConn = nullptr;
      m_dwLastError = 0;
      return 1;
    }
    if (GetTickCount() - start > kHangUpWaitMs) {
      m_hConn = nullptr;
      m_dwLastError = 0;
      return 0;
    }
    pump.DispatchOne();
    Sleep(kHangUpPollMs);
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

DWORD CRasApi::CallRasDial(LPRASDIALPARAMSA parameters, HWND notifyWindow) {
  return CallBound(m_functions.pfnRasDialA, kRasFunctionMissing, nullptr, nullptr, parameters, RAS_NOTIFIER_WINDOW,
                   notifyWindow, &m_hConn);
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
