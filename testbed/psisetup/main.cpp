// The stand-in for the provider's account set-up program on the CD,
// "plaxium\PSI\Psisetup.exe": it records how it was started and creates the
// provider's Dial-Up Networking phonebook entry with the new account's user
// name, as the real program does once the user has signed up, then exits
// with 0. It shows no window. A failed registry write exits with its Win32
// code.
#include <windows.h>

#include "common/phonebook_store.h"
#include "common/run_log.h"

namespace {

constexpr char kProviderEntry[] = "PSINet Interramp";
constexpr char kAccountUserName[] = "plaxium.player";

}  // namespace

int main() {
  testbed::RecordThisRun();
  return static_cast<int>(testbed::AddPhonebookEntry(kProviderEntry, kAccountUserName));
}
