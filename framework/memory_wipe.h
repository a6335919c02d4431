// Wiping memory that held a secret, such as a password in a text's buffer or
// in a structure that was handed to the Remote Access Service, the moment it
// is no longer needed.
#ifndef FRAMEWORK_MEMORY_WIPE_H
#define FRAMEWORK_MEMORY_WIPE_H

#include <stddef.h>

// Sets `size` bytes at `memory` to zero through a volatile pointer, so that
// the compiler keeps the stores even when the memory is never read again.
void WipeMemory(void* memory, size_t size);

#endif  // FRAMEWORK_MEMORY_WIPE_H
