// Times how long a program takes to show its first window: starts the
// program in the folder given, polls the top-level windows until one of the
// new process is visible, prints "<milliseconds> <caption>", and ends the
// program once a line (or the end) comes on the standard input, so that its
// memory can be read while the window is up.
//   first_window FOLDER PROGRAM
// Exit code 0 when a window was shown, 1 when the program could not be
// started or showed none within kTimeoutMs, 2 on a wrong command line.
#include <windows.h>

#include <cstdio>

namespace {

constexpr DWORD kTimeoutMs = 60000;
constexpr DWORD kPollPauseMs = 1;
constexpr DWORD kEndTimeoutMs = 10000;

struct Search {
  DWORD processId;
  HWND found;
};

BOOL CALLBACK CheckWindow(HWND window, LPARAM parameter) {
  Search* search = reinterpret_cast<Search*>(parameter);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search->processId && IsWindowVisible(window)) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

double ElapsedMs(const LARGE_INTEGER& start, const LARGE_INTEGER& frequency) {
  LARGE_INTEGER now = {};
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart - start.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: first_window FOLDER PROGRAM\n");
    return 2;
  }
  char commandLine[MAX_PATH + 2] = {};
  const int written = std::snprintf(commandLine, sizeof(commandLine), "\"%s\"", argv[2]);
  if (written < 0 || static_cast<size_t>(written) >= sizeof(commandLine)) {
    std::fprintf(stderr, "first_window: the path is too long\n");
    return 2;
  }
  LARGE_INTEGER frequency = {};
  LARGE_INTEGER start = {};
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  STARTUPINFOA startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE, 0, nullptr, argv[1], &startup, &process)) {
    std::fprintf(stderr, "first_window: cannot start %s: error %lu\n", argv[2], GetLastError());
    return 1;
  }
  Search search = {process.dwProcessId, nullptr};
  double elapsedMs = 0;
  while (search.found == nullptr && (elapsedMs = ElapsedMs(start, frequency)) < kTimeoutMs) {
    EnumWindows(CheckWindow, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) {
      Sleep(kPollPauseMs);
    }
  }
  if (search.found != nullptr) {
    char caption[256] = {};
    GetWindowTextA(search.found, caption, sizeof(caption));
    std::printf("%.1f %s\n", elapsedMs, caption);
  } else {
    std::printf("no window within %lu ms\n", kTimeoutMs);
  }
  std::fflush(stdout);
  if (search.found != nullptr) {
    // A line and the end of the input alike let the program go.
    char answer[16];
    std::fgets(answer, sizeof(answer), stdin);
  }
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, kEndTimeoutMs);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return search.found != nullptr ? 0 : 1;
}
