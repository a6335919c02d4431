// The stand-in for whatever the shell opens at the end of a road: the
// harness registers it as the PC's web browser (for "http" and "https"
// addresses) and as the program of launch documents (".pxi"), each as
// "<path>" "%1". It records what it was asked to open (see opened_list.h) and
// exits, so that no program outside the test ever runs.
//
// Exit code 0 when the call was recorded, the Win32 code of the failed write
// otherwise.
#include <windows.h>

#include <string>

#include "opener/opened_list.h"

int main(int argc, char** argv) {
  std::string target;
  for (int i = 1; i < argc; ++i) {
    target += (i > 1 ? " " : "");
    target += argv[i];
  }
  return static_cast<int>(opener::RecordOpened(target.c_str()));
}
