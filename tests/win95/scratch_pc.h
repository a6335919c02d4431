// A simulated PC for one test: drive C: mapped, as a fixed disk, to a fresh
// temporary folder that is removed with it.
#ifndef TESTS_WIN95_SCRATCH_PC_H
#define TESTS_WIN95_SCRATCH_PC_H

#include <filesystem>

#include "win95/pc.h"

class ScratchPc {
 public:
  ScratchPc();
  ~ScratchPc();
  ScratchPc(const ScratchPc&) = delete;
  ScratchPc& operator=(const ScratchPc&) = delete;

  win95::Pc& pc() { return pc_; }
  // A further fresh host folder (for another drive), removed with the PC.
  std::filesystem::path NewFolder(const std::string& name);

 private:
  std::filesystem::path root_;
  win95::Pc pc_;
};

#endif  // TESTS_WIN95_SCRATCH_PC_H
