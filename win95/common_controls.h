// The common controls library "comctl32.dll" of the simulated PC: loading it
// registers its window class (the progress bar), as on Windows 95, where
// InitCommonControls itself does nothing.
#ifndef WIN95_COMMON_CONTROLS_H
#define WIN95_COMMON_CONTROLS_H

#include "libraries.h"

namespace win95 {

inline constexpr const char* kCommonControlsLibrary = "comctl32.dll";

// The functions "comctl32.dll" exports.
Libraries::Functions CommonControlsExports();

// Whether the common control classes are registered: the library is loaded.
bool CommonControlsRegistered();

}  // namespace win95

#endif  // WIN95_COMMON_CONTROLS_H
