// The stand-in for the CD's network evaluation program, run hidden by the
// launcher, which records how it was started (common/run_log.h):
//   pxnetsue -e     exits with the bit set of the installed components;
//   pxnetsue -i N   adds the decimal bit set N to them and exits with 0.
// Any other command line exits with kUsageExitCode and changes nothing; a
// failed registry write exits with its Win32 code. With an answer delay in
// the registry (component_store.h) the program first waits that long, as a
// slow evaluation would.
#include <windows.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "common/run_log.h"
#include "pxnetsue/component_store.h"

namespace {

constexpr int kUsageExitCode = ERROR_INVALID_PARAMETER;

// Parses a decimal bit set that fills the whole text and fits in 32 bits.
bool ParseBitSet(const char* text, DWORD* bits) {
  if (text[0] < '0' || text[0] > '9') {
    return false;
  }
  char* end = nullptr;
  errno = 0;
  const unsigned long long value = std::strtoull(text, &end, 10);
  if (*end != '\0' || errno == ERANGE || value > 0xFFFFFFFFull) {
    return false;
  }
  *bits = static_cast<DWORD>(value);
  return true;
}

int InstallComponents(DWORD added) {
  const LONG result = pxnetsue::WriteComponents(pxnetsue::ReadComponents() | added);
  return result == ERROR_SUCCESS ? 0 : static_cast<int>(result);
}

}  // namespace

int main(int argc, char** argv) {
  testbed::RecordThisRun();
  const DWORD delayMs = pxnetsue::ReadAnswerDelayMs();
  if (delayMs != 0) {
    Sleep(delayMs);
  }
  if (argc == 2 && std::strcmp(argv[1], "-e") == 0) {
    return static_cast<int>(pxnetsue::ReadComponents());
  }
  DWORD added = 0;
  if (argc == 3 && std::strcmp(argv[1], "-i") == 0 && ParseBitSet(argv[2], &added)) {
    return InstallComponents(added);
  }
  return kUsageExitCode;
}
