// A simulated PC for one test, with drive C: a fixed disk.
#ifndef TESTS_WIN95_SCRATCH_PC_H
#define TESTS_WIN95_SCRATCH_PC_H

#include "win95/pc.h"

class ScratchPc {
 public:
  ScratchPc();
  ScratchPc(const ScratchPc&) = delete;
  ScratchPc& operator=(const ScratchPc&) = delete;

  win95::Pc& pc() { return pc_; }

 private:
  win95::Pc pc_;
};

#endif  // TESTS_WIN95_SCRATCH_PC_H
