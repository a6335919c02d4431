// The functions registered with atexit (the destructors of static objects),
// run once when WinMain has returned.
#ifndef RUNTIME_EXIT_FUNCTIONS_H
#define RUNTIME_EXIT_FUNCTIONS_H

// Runs the registered functions, the last registered first.
void RunExitFunctions();

#endif  // RUNTIME_EXIT_FUNCTIONS_H
