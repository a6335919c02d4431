#include "runtime/exit_functions.h"

namespace {

using ExitFunction = void (*)();

// The program has a handful of static objects; registration beyond the
// table's room fails as atexit reports it.
constexpr int kMostExitFunctions = 32;
ExitFunction g_exitFunctions[kMostExitFunctions];
int g_exitFunctionCount = 0;

}  // namespace

extern "C" int atexit(ExitFunction function) {
  if (g_exitFunctionCount == kMostExitFunctions) return -1;
  g_exitFunctions[g_exitFunctionCount++] = function;
  return 0;
}

void RunExitFunctions() {
  while (g_exitFunctionCount > 0) g_exitFunctions[--g_exitFunctionCount]();
}
