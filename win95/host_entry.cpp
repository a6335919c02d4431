#include "host_entry.h"

#include <winsock.h>

#include <cstring>

namespace win95 {

namespace {

using HostEntry = ::hostent;

constexpr short kAddressLength = 4;

// Puts `value` at `at` (which need not be aligned) and returns the next byte.
template <typename T>
char* Put(char* at, const T& value) {
  std::memcpy(at, &value, sizeof(value));
  return at + sizeof(value);
}

}  // namespace

int HostEntrySize(const std::string& name) {
  return static_cast<int>(sizeof(HostEntry) + name.size() + 1 + sizeof(char*) + 2 * sizeof(char*) + kAddressLength);
}

void WriteHostEntry(char* buffer, const std::string& name, const uint8_t (&address)[4]) {
  char* const nameAt = buffer + sizeof(HostEntry);
  char* const aliasesAt = nameAt + name.size() + 1;
  char* const addressListAt = aliasesAt + sizeof(char*);
  char* const addressAt = addressListAt + 2 * sizeof(char*);

  const HostEntry entry{nameAt, reinterpret_cast<char**>(aliasesAt), AF_INET, kAddressLength,
                        reinterpret_cast<char**>(addressListAt)};
  Put(buffer, entry);
  std::memcpy(nameAt, name.c_str(), name.size() + 1);
  Put(aliasesAt, static_cast<char*>(nullptr));
  Put(Put(addressListAt, addressAt), static_cast<char*>(nullptr));
  std::memcpy(addressAt, address, kAddressLength);
}

}  // namespace win95
