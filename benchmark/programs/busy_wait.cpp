// Starts a program and waits for it the costly way: it asks for the
// program's exit code over and over, without pausing, until the program has
// ended. The benchmark sets the launcher's wait for a CD program against it.
//   busy_wait PROGRAM [ARGUMENT...]
// The command line is the program's path, a space, and the arguments joined
// by spaces, as the launcher builds it. Exits with the program's exit code,
// or with kNotStarted when it could not be started.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kNotStarted = 255;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: busy_wait PROGRAM [ARGUMENT...]\n");
    return kNotStarted;
  }
  std::string commandLine = argv[1];
  for (int index = 2; index < argc; ++index) {
    commandLine += ' ';
    commandLine += argv[index];
  }
  STARTUPINFOA startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    std::fprintf(stderr, "busy_wait: cannot start %s: error %lu\n", argv[1], GetLastError());
    return kNotStarted;
  }
  DWORD exitCode = STILL_ACTIVE;
  while (GetExitCodeProcess(process.hProcess, &exitCode) && exitCode == STILL_ACTIVE) {
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(exitCode);
}
