// Libraries of the Windows system directory loaded at run time by their full
// path, so that a file of the same name beside the program or in the current
// directory is never taken in their place.
#ifndef FRAMEWORK_SYSTEM_LIBRARY_H
#define FRAMEWORK_SYSTEM_LIBRARY_H

#include <windows.h>

// Loads `fileName` ("wsock32.dll") from the system directory. Returns null
// when the directory's path or the library's full path does not fit
// MAX_PATH, or the load fails.
HMODULE LoadSystemLibrary(const char* fileName);

#endif  // FRAMEWORK_SYSTEM_LIBRARY_H
