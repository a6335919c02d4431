// CRasApi: the dial-up subsystem's binding of the Remote Access Service.
// "rasapi32.dll" is loaded at run time from the system directory (a PC
// without Dial-Up Networking has none), its seven ANSI functions are bound in
// a fixed order, and the operations that take more than one RAS call are
// wrapped: starting a dial (adopting a connection to the same entry that is
// already up), asking what RAS says of the held connection, and hanging up
// (with a bounded wait until the connection has gone), the held connection
// or every one the binding dialled. The connection dialog calls the three
// phonebook functions through it as well.
//
// The binding keeps no copy of a password: the one it is given lives in the
// dial parameters alone, which are wiped once RAS has them.
//
// No call is ever made through a function the library lacks: such a call
// fails with kRasFunctionMissing instead, which every caller treats like any
// other RAS failure (an empty phonebook, no stored credentials, an entry that
// cannot be edited, a refused dial).
#ifndef DIALUP_RAS_API_H
#define DIALUP_RAS_API_H

#include <windows.h>

#include <ras.h>

#include "dialup/held_connection.h"
#include "framework/cstring.h"
#include "framework/library_binding.h"
#include "framework/wnd.h"

// The result of a RAS call whose function the binding does not hold.
constexpr DWORD kRasFunctionMissing = ERROR_PROC_NOT_FOUND;
// The result of a Dial while as many connections as the binding keeps
// (kMostDialled) are still waiting for RAS to take their hang-ups.
constexpr DWORD kRasPortStillOpen = 602;  // ERROR_PORT_ALREADY_OPEN
constexpr UINT kMostDialled = 16;

// The functions of "rasapi32.dll" the binding holds, in the order it binds
// them.
#define RAS_FUNCTIONS(FUNCTION)    \
  FUNCTION(RasDialA)               \
  FUNCTION(RasHangUpA)             \
  FUNCTION(RasGetConnectStatusA)   \
  FUNCTION(RasEnumConnectionsA)    \
  FUNCTION(RasEditPhonebookEntryA) \
  FUNCTION(RasGetEntryDialParamsA) \
  FUNCTION(RasEnumEntriesA)
// The seven functions (pfnRasDialA, ...) in that order; a null member is a
// function the binding does not hold.
LIBRARY_FUNCTIONS(RasFunctions, RAS_FUNCTIONS);

class CRasApi {
 public:
  // Loads "rasapi32.dll" (Load); the binding is made whether or not the
  // library and its functions are there.
  CRasApi();
  // A binding over `functions` instead of the library: it loads nothing
  // until Load is called.
  explicit CRasApi(const RasFunctions& functions);
  // Unload. A connection that is dialling or up stays up.
  virtual ~CRasApi();
  CRasApi(const CRasApi&) = delete;
  CRasApi& operator=(const CRasApi&) = delete;

  // Loads the library unless it is loaded and binds its functions in order,
  // up to the first one it lacks. 1 when the library was loaded already or
  // every function is bound; 0 when the library or a function is missing
  // (the library then stays loaded, the functions before the missing one
  // stay bound, the later ones are not).
  int Load();
  // Frees the library, when loaded; no function is bound afterwards.
  void Unload();

  // Starts dialling phonebook entry `entry` with these credentials (empty
  // ones leave RAS's stored values in place; at most 256 characters of each
  // are used). RAS reports the progress to `notifyWindow` as the
  // "RasDialEvent" message (wParam the state, lParam the error code). A
  // live connection to the entry is adopted instead of dialling: its
  // RASCS_Connected is posted to the window. 1 when a dial was started or a
  // connection adopted; 0 when RAS refused the dial, or kMostDialled earlier
  // dials still wait for their hang-ups to be taken (kRasPortStillOpen);
  // the code is in LastError, and no connection is held. A connection held
  // before is let go (HangUpDialled still hangs it up), and RAS always
  // receives an empty handle to fill.
  int Dial(const char* entry, const char* userName, const char* password, CWnd& notifyWindow);
  // Hangs up the held connection and waits, up to 3000 ms and dispatching
  // one waiting message per 50 ms, until it has gone. 1 when no connection
  // was held or it has gone; 0 when RAS refused the hang-up (the connection
  // stays held) or the wait ran out (the connection is let go).
  int HangUp();
  // What RAS says of the held connection now. A notification claims a
  // state; this is what the dialog trusts.
  HeldConnection CheckConnection() const;
  // Hangs up each connection a Dial of this binding started whose hang-up
  // RAS has not taken yet (a refused hang-up, a connection let go), but the
  // held one when `keepHeld` is TRUE, each as HangUp does; afterwards none
  // is held unless kept. The connection dialog calls it as it ends, so that
  // no modem it set dialling is left so.
  void HangUpDialled(BOOL keepHeld);

  // The phonebook functions, on the default phonebook. Each returns RAS's
  // result: 0 for success, any other value for failure.
  DWORD EnumEntries(LPRASENTRYNAMEA entries, LPDWORD size, LPDWORD count) const;
  DWORD GetEntryDialParams(LPRASDIALPARAMSA parameters, LPBOOL passwordReturned) const;
  DWORD EditPhonebookEntry(HWND owner, LPCSTR entry) const;

  // The result of the last RAS call Dial or HangUp made for the held
  // connection; 0 for success.
  DWORD LastError() const { return m_dwLastError; }
  // The connection being dialled or adopted; null when none is held.
  HRASCONN Connection() const { return m_hConn; }

 private:
  // Adopts the first live connection to m_strEntry that is connected,
  // hanging up (without waiting) each one before it that is not. TRUE when
  // one was adopted.
  BOOL AdoptConnectedEntry(CWnd& notifyWindow, UINT notification);
  void FillDialParameters(RASDIALPARAMSA* parameters, const char* password) const;
  // RasHangUpA for `connection`, then the wait of HangUp; a connection whose
  // hang-up RAS took (or that is gone) leaves the list of dialled ones. 1
  // when it has gone; 0 when RAS refused or the wait ran out (m_dwLastError
  // holds RAS's refusal, else 0).
  int HangUpAndWait(HRASCONN connection);
  // Adds a connection to the list of those dialled, or takes it out.
  void NoteDialled(HRASCONN connection);
  void ForgetDialled(HRASCONN connection);

  // The RAS calls, each kRasFunctionMissing when its function is not bound.
  DWORD CallRasDial(LPRASDIALPARAMSA parameters, HWND notifyWindow, LPHRASCONN connection);
  DWORD CallRasHangUp(HRASCONN connection) const;
  DWORD CallRasGetConnectStatus(HRASCONN connection, LPRASCONNSTATUSA status) const;
  DWORD CallRasEnumConnections(LPRASCONNA connections, LPDWORD size, LPDWORD count) const;

  DWORD m_dwLastError = 0;
  HRASCONN m_hConn = nullptr;
  LibraryBinding<RasFunctions> m_library;
  // The functions the calls go through: the library's, or those given to
  // the constructor until the library is loaded.
  RasFunctions m_functions;
  CString m_strEntry;
  CString m_strUserName;
  // The connections Dial started whose hang-up RAS has not taken yet.
  HRASCONN m_dialled[kMostDialled] = {};
  UINT m_nDialled = 0;
};

#endif  // DIALUP_RAS_API_H
