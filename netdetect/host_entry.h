// Whether a lookup's buffer holds the host entry Winsock writes when a name
// resolves: a hostent at the start of the buffer whose pointers all point
// into the buffer itself, with at least one IPv4 address.
#ifndef NETDETECT_HOST_ENTRY_H
#define NETDETECT_HOST_ENTRY_H

#include <stddef.h>

// True when the `size` bytes at `buffer` start with such a host entry: its
// name and every alias terminated inside the buffer, both lists ended by a
// null pointer inside it, and every address (family AF_INET, 4 bytes) inside
// it. A cleared buffer holds none.
bool HoldsHostEntry(const char* buffer, size_t size);

#endif  // NETDETECT_HOST_ENTRY_H
