// The stand-in programs' record of how they were started: each one adds its
// command line, as Windows gave it to the program, to one numbered list in
// the registry, so that a harness reads back which programs ran, in which
// order and with which arguments.
#ifndef TESTBED_COMMON_RUN_LOG_H
#define TESTBED_COMMON_RUN_LOG_H

#include <windows.h>

namespace testbed {

// HKEY_LOCAL_MACHINE\Software\PlaxiNow Testbed\Programs Run: REG_SZ values
// named "1", "2" and so on, in the order the programs started.
extern const char kRunLogKey[];

// Adds the running program's command line (GetCommandLineA) as the next
// number. Returns ERROR_SUCCESS or the Win32 code of the failed step.
LONG RecordThisRun();

}  // namespace testbed

#endif
