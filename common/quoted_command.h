// Command lines that start exactly the program meant: a program path with a
// space in it is quoted, so that Windows cannot take the part before the
// space for another program, and the program reads its own arguments.
#ifndef COMMON_QUOTED_COMMAND_H
#define COMMON_QUOTED_COMMAND_H

#include <stddef.h>

// Writes the program path (quoted when it has a space), then, unless
// `arguments` is null, one space and the arguments. False when the whole
// command does not fit `capacity` bytes (the target is then cut).
bool BuildQuotedCommand(char* target, size_t capacity, const char* programPath, const char* arguments);

#endif  // COMMON_QUOTED_COMMAND_H
