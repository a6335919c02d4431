// The conformance fixture on Windows: the scratch folder lies in the temporary
// directory, the scratch key below HKEY_CURRENT_USER\Software, and the child
// program is child.exe from beside conformance.exe.
#include <cstdio>
#include <string>

#include "fixture.h"

struct ConformanceTest::State {
  std::string scratch;
  std::string scratchKey;
};

namespace {

std::string TestName() {
  return ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

void RemoveTree(const std::string& folder) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = found.cFileName;
      if (name == "." || name == "..") continue;
      const std::string path = folder + "\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(path);
      } else {
        DeleteFileA(path.c_str());
      }
    } while (FindNextFileA(search, &found));
    FindClose(search);
  }
  RemoveDirectoryA(folder.c_str());
}

void RemoveKeyTree(HKEY parent, const std::string& path) {
  HKEY key;
  if (RegOpenKeyA(parent, path.c_str(), &key) != ERROR_SUCCESS) return;
  char name[MAX_PATH];
  while (RegEnumKeyA(key, 0, name, sizeof(name)) == ERROR_SUCCESS) RemoveKeyTree(key, name);
  RegCloseKey(key);
  RegDeleteKeyA(parent, path.c_str());
}

std::string ProgramFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, sizeof(path) - 1);
  std::string folder = path;
  return folder.substr(0, folder.find_last_of('\\'));
}

}  // namespace

ConformanceTest::ConformanceTest() : state_(std::make_unique<State>()) {
  char temporary[MAX_PATH] = {};
  GetTempPathA(sizeof(temporary), temporary);
  state_->scratch = std::string(temporary) + "plaxconf-" + std::to_string(GetCurrentProcessId()) + "-" + TestName();
  state_->scratchKey = "Software\\PlaxiNowConformance\\" + TestName();
  RemoveTree(state_->scratch);
  RemoveKeyTree(HKEY_CURRENT_USER, state_->scratchKey);
  MakeFolder(state_->scratch);
}

ConformanceTest::~ConformanceTest() {
  RemoveTree(state_->scratch);
  RemoveKeyTree(HKEY_CURRENT_USER, state_->scratchKey);
}

const std::string& ConformanceTest::Scratch() const {
  return state_->scratch;
}

const std::string& ConformanceTest::ScratchKey() const {
  return state_->scratchKey;
}

void ConformanceTest::MakeFolder(const std::string& path) {
  const size_t separator = path.find_last_of('\\');
  if (separator != std::string::npos && separator > 2) MakeFolder(path.substr(0, separator));
  CreateDirectoryA(path.c_str(), nullptr);
}

void ConformanceTest::PutFile(const std::string& path, const std::string& bytes) {
  MakeFolder(path.substr(0, path.find_last_of('\\')));
  FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr) << path;
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

std::string ConformanceTest::FileText(const std::string& path) const {
  std::string bytes;
  if (FILE* file = std::fopen(path.c_str(), "rb")) {
    char chunk[512];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof(chunk), file)) > 0) bytes.append(chunk, got);
    std::fclose(file);
  }
  return bytes;
}

void ConformanceTest::InstallChild(const std::string& path) {
  MakeFolder(path.substr(0, path.find_last_of('\\')));
  ASSERT_TRUE(CopyFileA((ProgramFolder() + "\\child.exe").c_str(), path.c_str(), FALSE)) << path;
}
