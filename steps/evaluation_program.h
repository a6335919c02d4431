// The network evaluation program on the CD ("plaxium\pxnetsue.exe"): it
// reports the installed network components as a bit set in its exit code and
// installs components on request.
#ifndef STEPS_EVALUATION_PROGRAM_H
#define STEPS_EVALUATION_PROGRAM_H

#include <windows.h>

// Bits of the component bit set, one per network component installed.
// The Dial-Up Networking drivers are three components: all three bits set
// means they are installed, any one clear that they are missing.
constexpr int kDialUpDrivers = 1 | 4 | 8;
// Bit 16 is the network component the service needs on every PC, also on one
// that reaches the Internet without dial-up: when it is clear the sequence
// installs it alone ("-i 16"); installing the drivers ("-i 29", the drivers'
// bits and this one) brings it too. Bit 2 is not used.
constexpr int kServiceNetworkComponent = 16;

// Runs the program with "-e" and returns the component bit set. When the
// program could not be run the result is -1: every bit set, so every
// component reads as installed.
int EvaluateComponents(HWND owner);

// Runs the program with "-i" and the decimal bit set (e.g. "-i 29"); its exit
// code is not read. The caller asks for the CD afterwards.
void InstallComponents(int bitSet, HWND owner);

// True when every bit of `bits` is set in `bitSet`.
bool HasComponents(int bitSet, int bits);

// The service's network component on a PC that is online: evaluated, and
// installed when missing, after which the user is asked once for the
// launcher's CD (the installation may have asked for the Windows CD).
void EnsureServiceNetworkComponent(HWND owner);

#endif  // STEPS_EVALUATION_PROGRAM_H
