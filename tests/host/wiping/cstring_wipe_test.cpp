// A text that held a password leaves no copy of it in memory: not in the
// buffer it frees when it goes, grows or takes another's, and not in the
// bytes its buffer keeps past a shorter text.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "framework/cstring.h"
#include "wiping/array_heap_watch.h"

namespace {

constexpr char kSecret[] = "Zq7-wipe-me-9kX";

TEST(CStringWipe, NoCopyOfTheTextOutlivesIt) {
  const struct {
    const char* name;
    std::function<void(CString&)> act;  // on a text that holds the secret
    int liveHolding;                    // the text itself still holding the secret
  } cases[] = {
      {"goes", [](CString& text) { text.~CString(); new (&text) CString(); }, 0},
      {"emptied", [](CString& text) { text.Empty(); }, 0},
      {"a shorter text assigned", [](CString& text) { text = "short"; }, 0},
      {"the same text cut short through its buffer",
       [](CString& text) {
         text.GetBuffer(0);
         text.ReleaseBuffer(3);
       },
       0},
      {"a shorter text read into its buffer, the reader's scratch after it",
       [](CString& text) {
         char* buffer = text.GetBuffer(64);
         std::memcpy(buffer, "ab", 3);
         std::memcpy(buffer + 3, kSecret, sizeof(kSecret));
         text.ReleaseBuffer();
       },
       0},
      {"another text moved in", [](CString& text) { text = CString("moved"); }, 0},
      {"formatted over", [](CString& text) { text.Format("%d", 7); }, 0},
      {"grown into a new buffer by appending", [](CString& text) { text += std::string(300, 'x').c_str(); }, 1},
      {"grown into a new buffer to write in", [](CString& text) { text.GetBuffer(1000); }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ArrayHeapWatch watch(kSecret);
    CString text(kSecret);
    ASSERT_EQ(1, watch.LiveHolding());
    c.act(text);
    EXPECT_EQ(0, watch.FreedHolding());
    EXPECT_EQ(c.liveHolding, watch.LiveHolding());
  }
}

}  // namespace
