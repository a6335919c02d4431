// What counts as the host entry Winsock wrote into a lookup's buffer: a
// hostent at its start whose every pointer, text and address lies inside it.
#include <gtest/gtest.h>
#include <winsock.h>

#include <cstring>
#include <functional>
#include <string>

#include "netdetect/host_entry.h"

namespace {

constexpr size_t kBufferSize = 160;
constexpr char kName[] = "www.plaxium.com";

// A lookup buffer laid out as Winsock fills it: the hostent, the name, the
// aliases' list (room for one alias), the address list (room for one
// address), the address. Zeros follow it, so that a text read past the
// buffer's end would find a terminator there.
struct Layout {
  alignas(hostent) char bytes[kBufferSize];
  char beyond[sizeof(char*)] = {};
  hostent& entry = *reinterpret_cast<hostent*>(bytes);
  char* const name = bytes + sizeof(hostent);
  char** const aliases = reinterpret_cast<char**>(bytes + 2 * sizeof(hostent));
  char** const addresses = aliases + 2;
  char* const address = reinterpret_cast<char*>(addresses + 2);
  char* const end = bytes + kBufferSize;

  Layout() {
    std::memset(bytes, 0, sizeof(bytes));
    std::memcpy(name, kName, sizeof(kName));
    std::memcpy(address, "\xc0\x00\x02\x0a", 4);
    entry = hostent{name, aliases, AF_INET, 4, addresses};
    addresses[0] = address;
  }
};

// Memory beside the buffer.
char g_outside[16] = "outside";

struct EntryCase {
  const char* name;
  std::function<void(Layout&)> change;
  bool holds;
};

TEST(HostEntry, EveryPointerAndAddressLiesInsideTheBuffer) {
  const EntryCase cases[] = {
      {"as Winsock writes it", [](Layout&) {}, true},
      {"with an alias", [](Layout& b) { b.aliases[0] = b.name; }, true},
      {"the address in the buffer's last four bytes", [](Layout& b) { b.addresses[0] = b.end - 4; }, true},
      {"the name ending in the buffer's last byte",
       [](Layout& b) {
         b.entry.h_name = b.end - 3;
         std::memcpy(b.end - 3, "ab", 3);
       },
       true},
      {"cleared, as before the lookup answered", [](Layout& b) { std::memset(b.bytes, 0, kBufferSize); }, false},
      {"no address", [](Layout& b) { b.addresses[0] = nullptr; }, false},
      {"the address outside", [](Layout& b) { b.addresses[0] = g_outside; }, false},
      {"the address's last byte beyond the buffer", [](Layout& b) { b.addresses[0] = b.end - 3; }, false},
      {"the address list outside",
       [](Layout& b) { b.entry.h_addr_list = reinterpret_cast<char**>(g_outside); }, false},
      {"the address list's terminator beyond the buffer",
       [](Layout& b) {
         b.entry.h_addr_list = reinterpret_cast<char**>(b.end - sizeof(char*));
         std::memcpy(b.end - sizeof(char*), &b.address, sizeof(char*));
       },
       false},
      {"the name outside", [](Layout& b) { b.entry.h_name = g_outside; }, false},
      {"the name without a terminator in the buffer",
       [](Layout& b) {
         b.entry.h_name = b.end - 3;
         std::memcpy(b.end - 3, "abc", 3);
       },
       false},
      {"no name", [](Layout& b) { b.entry.h_name = nullptr; }, false},
      {"an alias outside", [](Layout& b) { b.aliases[0] = g_outside; }, false},
      {"the alias list outside", [](Layout& b) { b.entry.h_aliases = reinterpret_cast<char**>(g_outside); }, false},
      {"another address family", [](Layout& b) { b.entry.h_addrtype = 23; }, false},
      {"addresses of 16 bytes", [](Layout& b) { b.entry.h_length = 16; }, false},
  };
  for (const EntryCase& c : cases) {
    Layout buffer;
    c.change(buffer);
    EXPECT_EQ(HoldsHostEntry(buffer.bytes, kBufferSize), c.holds) << c.name;
  }
  Layout buffer;
  EXPECT_FALSE(HoldsHostEntry(buffer.bytes, sizeof(hostent) - 1)) << "a buffer smaller than the hostent";
}

}  // namespace
