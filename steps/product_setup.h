// The service's own setup program on the CD ("plaxium\Setup.exe"): run it and
// wait for its window to come and go.
#ifndef STEPS_PRODUCT_SETUP_H
#define STEPS_PRODUCT_SETUP_H

#include <windows.h>

// Runs the setup program (its failures told in message boxes owned by
// `owner`) and waits for its window "Plaxium Setup" to appear and to go.
// Returns 1 when the program reported success in "InstallSuccessful", else 0.
int RunProductSetup(HWND owner);

#endif  // STEPS_PRODUCT_SETUP_H
