#include "common_controls.h"

#include "pc.h"

namespace {

void WINAPI InitCommonControls() {}

}  // namespace

namespace win95 {

Libraries::Functions CommonControlsExports() {
  return {{"InitCommonControls", reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(InitCommonControls))}};
}

bool CommonControlsRegistered() { return Pc::Current().libraries().HandleOf(kCommonControlsLibrary) != nullptr; }

}  // namespace win95
