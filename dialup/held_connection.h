// What the Remote Access Service says of the connection the connection
// dialog dialled or adopted: the one thing about a dial's end the dialog
// trusts, since anyone may send it RAS's notification message.
#ifndef DIALUP_HELD_CONNECTION_H
#define DIALUP_HELD_CONNECTION_H

// RasGetConnectStatusA of the held connection, boiled down.
enum class HeldConnection {
  kNone,       // no connection is held
  kConnected,  // RASCS_Connected, without an error
  kFailed,     // gone (ERROR_INVALID_HANDLE), RASCS_Disconnected, or an error
  kUndecided,  // any other state, or its status cannot be read
};

#endif  // DIALUP_HELD_CONNECTION_H
