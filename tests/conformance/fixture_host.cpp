// The conformance fixture on the simulated PC: a PC with drive C: and the
// test program running on it as C:\conformance\conformance.exe.
#include "child_arguments.h"
#include "fixture.h"
#include "win95/drives.h"
#include "win95/pc.h"
#include "win95/programs.h"

struct ConformanceTest::State {
  win95::Pc pc;
  std::string scratch;
  std::string scratchKey;
};

namespace {

std::string TestName() {
  return ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

}  // namespace

ConformanceTest::ConformanceTest() : state_(std::make_unique<State>()) {
  state_->pc.drives().AddDrive('C', DRIVE_FIXED);
  const std::string exePath = "C:\\conformance\\conformance.exe";
  state_->pc.drives().WriteFile(exePath, "MZ");
  state_->pc.programs().BeginRun(win95::Image{}, exePath, "");
  state_->scratch = "C:\\plaxconf\\" + TestName();
  state_->scratchKey = "Software\\PlaxiNowConformance\\" + TestName();
  MakeFolder(state_->scratch);
}

ConformanceTest::~ConformanceTest() = default;

const std::string& ConformanceTest::Scratch() const {
  return state_->scratch;
}

const std::string& ConformanceTest::ScratchKey() const {
  return state_->scratchKey;
}

void ConformanceTest::MakeFolder(const std::string& path) {
  state_->pc.drives().MakeFolder(path);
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
