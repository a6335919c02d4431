#include "netdetect/host_entry.h"

#include <stdint.h>
#include <string.h>
#include <winsock.h>

namespace {

constexpr short kAddressLength = 4;

// The buffer a lookup wrote into; every place is checked against its bounds
// before it is read.
class LookupBuffer {
 public:
  LookupBuffer(const char* buffer, size_t size) : m_buffer(buffer), m_size(size) {}

  // Whether the `length` bytes at `at` lie inside the buffer.
  bool Holds(const void* at, size_t length) const {
    const uintptr_t start = reinterpret_cast<uintptr_t>(m_buffer);
    const uintptr_t place = reinterpret_cast<uintptr_t>(at);
    if (place < start || place - start > m_size) return false;
    return length <= m_size - (place - start);
  }

  // Whether a text starts at `text` and ends inside the buffer.
  bool HoldsText(const char* text) const {
    if (!Holds(text, 1)) return false;
    const char* const end = m_buffer + m_size;
    for (const char* at = text; at < end; ++at) {
      if (*at == '\0') return true;
    }
    return false;
  }

  // The length of `list`, a list of pointers inside the buffer ended by a
  // null one, each of them pointing to what `accepts`; -1 when it is not
  // such a list.
  template <typename Accepts>
  int ListLength(char** list, Accepts accepts) const {
    int length = 0;
    for (char** slot = list;; ++slot, ++length) {
      if (!Holds(slot, sizeof(char*))) return -1;
      char* element = nullptr;
      memcpy(&element, slot, sizeof(element));
      if (element == nullptr) return length;
      if (!accepts(element)) return -1;
    }
  }

 private:
  const char* m_buffer;
  size_t m_size;
};

}  // namespace

bool HoldsHostEntry(const char* buffer, size_t size) {
  const LookupBuffer lookup(buffer, size);
  if (!lookup.Holds(buffer, sizeof(hostent))) return false;
  hostent entry;
  memcpy(&entry, buffer, sizeof(entry));
  if (entry.h_addrtype != AF_INET || entry.h_length != kAddressLength) return false;
  if (!lookup.HoldsText(entry.h_name)) return false;
  if (lookup.ListLength(entry.h_aliases, [&](const char* alias) { return lookup.HoldsText(alias); }) < 0) {
    return false;
  }
  return lookup.ListLength(entry.h_addr_list,
                           [&](const char* address) { return lookup.Holds(address, kAddressLength); }) > 0;
}
