// The stand-in library's one connection: a dial runs its script on a thread
// of the library, which sends each state to the notify window as the
// service does (the registered message "RasDialEvent", wParam the state,
// lParam the error code), and records the connection in the Dial-Up key's
// connection file while it is up. Connections belong to the process that
// dialled them.
#ifndef TESTBED_RASAPI32_CONNECTION_H
#define TESTBED_RASAPI32_CONNECTION_H

#include <windows.h>

#include "ras.h"

namespace rasapi32 {

// 602: a dial while the library's one connection is in use.
constexpr DWORD kErrorPortAlreadyOpen = 602;

struct ConnectionState {
  HRASCONN handle;
  DWORD state;
  DWORD error;
  char entry[RAS_MaxEntryName + 1];
};

// Called once when the library is loaded, with its module: the dial thread
// holds a reference to it so that the library stays while the thread runs.
void InitializeConnections(HMODULE module);

// Starts a dial of the entry that reports to the window. Returns 0 with the
// new handle, or a RAS error code.
DWORD StartDial(const char* entry, HWND notifyWindow, HRASCONN* handle);

// The connection with that handle, as it stands; false when there is none
// (never dialled, or gone after a hang-up).
bool FindConnection(HRASCONN handle, ConnectionState* connection);

// The live connection, which is one not hung up; false when there is none.
bool LiveConnection(ConnectionState* connection);

// Hangs up: the dial's script stops, the connection file goes, and the
// connection is gone once the dial thread has ended. Returns 0, or
// ERROR_INVALID_HANDLE for a handle that is not the connection's.
DWORD HangUp(HRASCONN handle);

}  // namespace rasapi32

#endif
