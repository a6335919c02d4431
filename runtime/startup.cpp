// The program's entry point, in place of a C runtime's start-up: global
// constructors, WinMain with the command line's arguments and the show
// command the program was started with, then the exit functions, and the
// process ends with WinMain's result.
#include <windows.h>

#include "runtime/command_line.h"
#include "runtime/exit_functions.h"

// The linker collects every global constructor between these two marks: a
// -1 first, then the constructors, then a null.
using Constructor = void (*)();
extern "C" Constructor __CTOR_LIST__[];

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);

namespace {

// Constructors run last to first, as the C runtime runs them.
void RunGlobalConstructors() {
  int count = 0;
  while (__CTOR_LIST__[count + 1] != nullptr) ++count;
  for (int n = count; n >= 1; --n) __CTOR_LIST__[n]();
}

int ShowCommandOfStart() {
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  GetStartupInfoA(&startup);
  return (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : SW_SHOWDEFAULT;
}

}  // namespace

// Windows calls the entry point with no arguments and a stack aligned to four
// bytes, the alignment the whole program is compiled for.
extern "C" __attribute__((noreturn)) void WinMainCRTStartup() {
  RunGlobalConstructors();
  const int exitCode = WinMain(GetModuleHandleA(nullptr), nullptr, ArgumentsOf(GetCommandLineA()), ShowCommandOfStart());
  RunExitFunctions();
  ExitProcess(static_cast<UINT>(exitCode));
}
