// The ground of every conformance check, alike in both builds: a fresh
// scratch folder and registry key per test, and the few things that are done
// differently on the simulated PC and on Windows (making files and folders,
// installing the child program). Each build has its own fixture_*.cpp.
#ifndef TESTS_CONFORMANCE_FIXTURE_H
#define TESTS_CONFORMANCE_FIXTURE_H

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

class ConformanceTest : public ::testing::Test {
 protected:
  ConformanceTest();
  ~ConformanceTest() override;

  // An empty folder of this test's own, as a Windows path without a trailing
  // backslash; it holds no blanks.
  const std::string& Scratch() const;
  // A key below HKEY_CURRENT_USER, missing at the start of the test.
  const std::string& ScratchKey() const;

  void MakeFolder(const std::string& path);
  void PutFile(const std::string& path, const std::string& bytes);
  // The file's bytes; empty when it is missing.
  std::string FileText(const std::string& path) const;
  // Installs the child program (child_arguments.h) at `path`.
  void InstallChild(const std::string& path);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

#endif  // TESTS_CONFORMANCE_FIXTURE_H
