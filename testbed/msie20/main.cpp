// The stand-in for the browser installer on the CD, "plaxium\MSIE\msie20.exe":
// it records how it was started and exits with 0, having installed nothing;
// a failed registry write exits with its Win32 code. It shows no window.
#include <windows.h>

#include "common/run_log.h"

int main() {
  return static_cast<int>(testbed::RecordThisRun());
}
