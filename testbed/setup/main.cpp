// The stand-in for the CD's Plaxium setup program, "plaxium\Setup.exe". The
// launcher runs it hidden as "<path>  PLaxiNow", waits for that process to
// end, then waits for a top-level window titled "Plaxium Setup" to appear and
// to go, and reads the verdict from the launcher key.
//
// Like a real setup program of its kind it works in two processes. The
// process the launcher starts records its command line, starts a second copy
// of itself for the installer phase and exits at once with 0; the installer
// phase shows the window "Plaxium Setup" for a few seconds, records the
// service as installed, closes the window and exits with 0. The window thus
// outlives the process that the launcher waited for.
#include <windows.h>

#include <cstring>

#include "setup/bootstrap.h"
#include "setup/installer_phase.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], setup::kInstallerPhaseArgument) == 0) {
    return setup::RunInstallerPhase(GetModuleHandleA(nullptr));
  }
  return setup::RunBootstrap();
}
