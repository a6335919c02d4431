// The network evaluation program on the CD ("plaxium\pxnetsue.exe"): it
// reports the installed network components as a bit set in its exit code and
// installs components on request.
#ifndef STEPS_EVALUATION_PROGRAM_H
#define STEPS_EVALUATION_PROGRAM_H

#include <windows.h>

// Bits of the component bit set. The Dial-Up Networking drivers are three
// components (1, 4 and 8); bit 2 is not used.
constexpr int kDialUpDrivers = 1 | 4 | 8;
constexpr int kComponent16 = 16;

// Runs the program with "-e" and returns the component bit set. When the
// program could not be run the result is -1: every bit set, so every
// component reads as installed.
int EvaluateComponents(HWND owner);

// Runs the program with "-i" and the decimal bit set (e.g. "-i 29"); its exit
// code is not read. The caller asks for the CD afterwards.
void InstallComponents(int bitSet, HWND owner);

// True when every bit of `bits` is set in `bitSet`.
bool HasComponents(int bitSet, int bits);

#endif  // STEPS_EVALUATION_PROGRAM_H
