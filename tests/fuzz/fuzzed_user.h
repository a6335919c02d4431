// The person at a fuzzed PC: answers every message box and works through
// every dialog as the fuzz input says, taking their time as it says too. When
// the input is used up they give up (Cancel, else No, else the box's last
// button; Cancel in a dialog), and a dialog still open a minute after their
// first go gets Cancel too, so every question is answered in the end and a
// run that still waits is the launcher's fault.
#ifndef TESTS_FUZZ_FUZZED_USER_H
#define TESTS_FUZZ_FUZZED_USER_H

#include <fuzzer/FuzzedDataProvider.h>

#include "win95/user.h"

namespace fuzz {

// From now on `user` answers from `input`, which must outlive the PC's runs.
void LetInputAnswer(win95::User& user, FuzzedDataProvider& input);

}  // namespace fuzz

#endif  // TESTS_FUZZ_FUZZED_USER_H
