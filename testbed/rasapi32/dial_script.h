// The dial script: the connection states, each with its error code, that a
// dial of the stand-in library reports to its notify window, read from the
// "Dial Script" text of the Dial-Up key (common/phonebook_store.h).
#ifndef TESTBED_RASAPI32_DIAL_SCRIPT_H
#define TESTBED_RASAPI32_DIAL_SCRIPT_H

#include <windows.h>

namespace rasapi32 {

struct DialStep {
  DWORD state;
  DWORD error;
};

constexpr int kMostDialSteps = 32;

struct DialScript {
  DialStep steps[kMostDialSteps];
  int count = 0;
};

// Reads "STATE[:ERROR] ..." in decimal. False when the text is not a script
// (a word that is no number, more than kMostDialSteps steps).
bool ParseDialScript(const char* text, DialScript* script);

// The script of the Dial-Up key. Without a readable value, the states of a
// dial that connects: open port, port opened, connect device, device
// connected, authenticate, authenticated, connected. False when the value
// is no script.
bool ReadDialScript(DialScript* script);

}  // namespace rasapi32

#endif
