// Wiping memory with stores the compiler may not leave out.
#include "framework/memory_wipe.h"

void WipeMemory(void* memory, size_t size) {
  volatile unsigned char* byte = static_cast<volatile unsigned char*>(memory);
  for (size_t i = 0; i < size; ++i) byte[i] = 0;
}
