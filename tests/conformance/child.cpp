// The conformance tests' child program on Windows: does what its command line
// says (child_arguments.h) with real Win32 calls.
#include <windows.h>

#include <cstdio>
#include <string>

#include "child_arguments.h"

int main() {
  const std::string commandLine = GetCommandLineA();
  const ChildArguments arguments = ParseChildArguments(commandLine);
  if (!arguments.output.empty()) {
    char ownPath[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, ownPath, sizeof(ownPath) - 1);
    if (FILE* file = std::fopen(arguments.output.c_str(), "wb")) {
      std::fputs(ChildReport(commandLine, ownPath).c_str(), file);
      std::fclose(file);
    }
  }
  if (arguments.waitMs > 0) Sleep(arguments.waitMs);
  return static_cast<int>(arguments.exitCode);
}
