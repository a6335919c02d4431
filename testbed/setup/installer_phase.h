// The setup program's second process: the window the launcher watches, and
// the verdict it reads afterwards.
#ifndef TESTBED_SETUP_INSTALLER_PHASE_H
#define TESTBED_SETUP_INSTALLER_PHASE_H

#include <windows.h>

namespace setup {

// The command line argument that makes the program run as the installer phase.
extern const char kInstallerPhaseArgument[];

// How long the window "Plaxium Setup" stays up.
constexpr UINT kShownMs = 4000;

// Shows the top-level window "Plaxium Setup" for kShownMs, then writes the
// launcher key's "InstallSuccessful" = "1" and the product key's
// "Current Version" = "1.0" (both REG_SZ with their terminators), and only
// then closes the window, so that the verdict is there when the launcher sees
// the window go. Returns the exit code: 0, or the Win32 code of the first
// step that failed (the window is closed either way).
int RunInstallerPhase(HINSTANCE instance);

}  // namespace setup

#endif
