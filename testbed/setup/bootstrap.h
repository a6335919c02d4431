// The setup program's first process: the one the launcher starts and waits for.
#ifndef TESTBED_SETUP_BOOTSTRAP_H
#define TESTBED_SETUP_BOOTSTRAP_H

namespace setup {

// HKEY_LOCAL_MACHINE\Software\PlaxiNow Testbed\Setup, value "Command Line"
// (REG_SZ): the command line the setup program was started with, exactly as
// GetCommandLineA gave it, so that the harness can check what the launcher
// passed.
extern const char kRecordKey[];
extern const char kCommandLineValue[];

// Records the command line and starts this program again with
// kInstallerPhaseArgument, without waiting for it. Returns the exit code: 0
// when the installer phase was started, otherwise the Win32 code of the
// failed step.
int RunBootstrap();

}  // namespace setup

#endif
