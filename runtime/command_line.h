// The part of the process's command line that WinMain receives: what follows
// the program's own name.
#ifndef RUNTIME_COMMAND_LINE_H
#define RUNTIME_COMMAND_LINE_H

// Skips the program name at the start of `commandLine` (quoted, or up to the
// first blank) and the blanks after it; never null for a non-null line.
char* ArgumentsOf(char* commandLine);

#endif  // RUNTIME_COMMAND_LINE_H
