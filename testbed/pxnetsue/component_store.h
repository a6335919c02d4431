// Where the stand-in evaluation program keeps the network components it
// reports as installed: a bit set in the registry, so that a harness can
// preset it before a run and read it back after one. Beside it, a harness may
// make the program take its time before it answers.
#ifndef TESTBED_PXNETSUE_COMPONENT_STORE_H
#define TESTBED_PXNETSUE_COMPONENT_STORE_H

#include <windows.h>

namespace pxnetsue {

// HKEY_LOCAL_MACHINE\Software\PlaxiNow Testbed\Evaluation, value "Components",
// REG_DWORD.
extern const char kComponentKey[];
extern const char kComponentValue[];
// The same key, value "Answer Delay ms", REG_DWORD: how long the program
// waits before it does what its command line asks.
extern const char kAnswerDelayValue[];

// The stored bit set; 0 when the key or the value is missing or is not a
// four-byte REG_DWORD.
DWORD ReadComponents();

// The stored answer delay in milliseconds; 0 (no delay) when missing, as
// for ReadComponents.
DWORD ReadAnswerDelayMs();

// Stores the bit set, creating the key when needed. Returns ERROR_SUCCESS or
// the Win32 code of the failed create or set.
LONG WriteComponents(DWORD components);

}  // namespace pxnetsue

#endif
