// Text values that the stand-in programs leave in the registry for the
// launcher and for the harness to read, and the numbers a harness leaves
// there for the stand-ins.
#ifndef TESTBED_COMMON_REGISTRY_TEXT_H
#define TESTBED_COMMON_REGISTRY_TEXT_H

#include <windows.h>

namespace testbed {

// Writes text as a REG_SZ value with its terminator under
// HKEY_LOCAL_MACHINE\key, creating the key when needed. Returns
// ERROR_SUCCESS or the Win32 code of the failed create or set.
LONG WriteMachineText(const char* key, const char* name, const char* text);

// A four-byte REG_DWORD value under HKEY_LOCAL_MACHINE\key; 0 when the key
// or the value is missing or has another type or size.
DWORD ReadMachineNumber(const char* key, const char* name);

}  // namespace testbed

#endif
