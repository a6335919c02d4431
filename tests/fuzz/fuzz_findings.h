// What counts as a finding of a fuzz target: the launcher stuck on the PC
// (win95::Stuck: it waits for ever, shows what nobody can answer, or misuses
// the API), a handle or library it left open when its run ended, or a text
// of its process-wide values left without terminator. A finding prints what
// was found and aborts, which libFuzzer reports as a crash and saves the
// input of; the sanitizers' reports are findings too.
#ifndef TESTS_FUZZ_FUZZ_FINDINGS_H
#define TESTS_FUZZ_FUZZ_FINDINGS_H

#include <functional>
#include <string>

#include "support/launcher_pc.h"

namespace fuzz {

[[noreturn]] void ReportFinding(const std::string& what);

// Runs `run` (which runs the launcher on `home`); a Stuck report out of it is
// a finding, and so is anything the run left open.
void RunWithoutFindings(testpc::LauncherPc& home, const std::function<void()>& run);

}  // namespace fuzz

#endif  // TESTS_FUZZ_FUZZ_FINDINGS_H
