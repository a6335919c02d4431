// The conformance fixture on the simulated PC: a PC with drive C: mapped to a
// fresh temporary folder and the test program running on it as
// C:\conformance\conformance.exe.
#include <filesystem>
#include <random>

#include "child_arguments.h"
#include "fixture.h"
#include "win95/drives.h"
#include "win95/pc.h"
#include "win95/programs.h"

namespace fs = std::filesystem;

struct ConformanceTest::State {
  fs::path hostFolder;
  win95::Pc pc;
  std::string scratch;
  std::string scratchKey;
};

namespace {

fs::path FreshTemporaryFolder() {
  std::random_device seed;
  const fs::path folder = fs::temp_directory_path() / ("plaxinow-conformance-" + std::to_string(seed()));
  fs::create_directories(folder);
  return folder;
}

std::string TestName() {
  return ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

}  // namespace

ConformanceTest::ConformanceTest() : state_(std::make_unique<State>()) {
  state_->hostFolder = FreshTemporaryFolder();
  state_->pc.drives().AddDrive('C', DRIVE_FIXED, state_->hostFolder);
  const std::string exePath = "C:\\conformance\\conformance.exe";
  state_->pc.drives().WriteFile(exePath, "MZ");
  state_->pc.programs().BeginRun(win95::Image{}, exePath, "");
  state_->scratch = "C:\\plaxconf\\" + TestName();
  state_->scratchKey = "Software\\PlaxiNowConformance\\" + TestName();
  MakeFolder(state_->scratch);
}

ConformanceTest::~ConformanceTest() {
  const fs::path hostFolder = state_->hostFolder;
  state_.reset();
  fs::remove_all(hostFolder);
}

const std::string& ConformanceTest::Scratch() const {
  return state_->scratch;
}

const std::string& ConformanceTest::ScratchKey() const {
  return state_->scratchKey;
}

void ConformanceTest::MakeFolder(const std::string& path) {
  fs::create_directories(*state_->pc.drives().HostPath(path));
}

void ConformanceTest::PutFile(const std::string& path, const std::string& bytes) {
  state_->pc.drives().WriteFile(path, bytes);
}

std::string ConformanceTest::FileText(const std::string& path) const {
  return state_->pc.drives().ReadFile(path).value_or("");
}

void ConformanceTest::InstallChild(const std::string& path) {
  win95::Pc& pc = state_->pc;
  pc.programs().Install(path, [&pc, path](const std::string& commandLine) {
    const ChildArguments arguments = ParseChildArguments(commandLine);
    if (!arguments.output.empty()) pc.drives().WriteFile(arguments.output, ChildReport(commandLine, path));
    return win95::ProgramRun{static_cast<DWORD>(arguments.exitCode), static_cast<DWORD>(arguments.waitMs), nullptr};
  });
}
