// The host entry a name lookup writes into the caller's buffer: a hostent
// followed by what it points to (the name, an empty alias list, a list of one
// IPv4 address), all inside the buffer, as Winsock lays it out.
#ifndef WIN95_HOST_ENTRY_H
#define WIN95_HOST_ENTRY_H

#include <cstdint>
#include <string>

namespace win95 {

// The bytes the host entry of `name` takes.
int HostEntrySize(const std::string& name);

// Writes the host entry of `name` with the address `address` (network byte
// order in memory) at `buffer`, which holds at least HostEntrySize(name) bytes.
void WriteHostEntry(char* buffer, const std::string& name, const uint8_t (&address)[4]);

}  // namespace win95

#endif  // WIN95_HOST_ENTRY_H
