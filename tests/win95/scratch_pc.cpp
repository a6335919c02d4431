#include "scratch_pc.h"

#include <random>
#include <string>

#include "win95/drives.h"

namespace fs = std::filesystem;

namespace {

fs::path FreshFolder() {
  std::random_device seed;
  const fs::path folder = fs::temp_directory_path() / ("plaxinow-pc-" + std::to_string(seed()));
  fs::create_directories(folder);
  return folder;
}

}  // namespace

ScratchPc::ScratchPc() : root_(FreshFolder()) {
  pc_.drives().AddDrive('C', DRIVE_FIXED, NewFolder("C"));
}

ScratchPc::~ScratchPc() {
  std::error_code error;
  fs::remove_all(root_, error);
}

fs::path ScratchPc::NewFolder(const std::string& name) {
  const fs::path folder = root_ / name;
  fs::create_directories(folder);
  return folder;
}
