// Movable memory blocks: zero-filled on request, locked and unlocked with a
// count, freed.
#include "desktop_fixture.h"

namespace {

using GlobalMemoryTest = DesktopTest;

TEST_F(GlobalMemoryTest, AMovableBlockCountsItsLocks) {
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 4 * 256 + 8);
  ASSERT_NE(nullptr, block);
  auto* bytes = static_cast<unsigned char*>(GlobalLock(block));
  ASSERT_NE(nullptr, bytes);
  for (int i = 0; i < 4 * 256 + 8; ++i) ASSERT_EQ(0, bytes[i]) << i;
  EXPECT_EQ(bytes, GlobalLock(block));
  EXPECT_TRUE(GlobalUnlock(block)) << "still locked once";
  SetLastError(0xdeadbeef);
  EXPECT_FALSE(GlobalUnlock(block));
  EXPECT_EQ(DWORD{NO_ERROR}, GetLastError());
  EXPECT_EQ(nullptr, GlobalFree(block));
}

}  // namespace
