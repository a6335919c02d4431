// The desktop's settings that the framework reads.
#include <windows.h>

namespace {

// A 640 by 480 screen with the taskbar along its bottom edge.
constexpr RECT kWorkArea{0, 0, 640, 452};

}  // namespace

BOOL WINAPI SystemParametersInfoA(UINT uiAction, UINT, PVOID pvParam, UINT) {
  if (uiAction != SPI_GETWORKAREA || !pvParam) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *static_cast<RECT*>(pvParam) = kWorkArea;
  return TRUE;
}
