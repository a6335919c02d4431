// A module's resources: finding them by type and name, their sizes, string
// tables with LoadStringA's cutting, and icons that are not there.
#include <cstring>
#include <iterator>
#include <string>

#include "desktop_fixture.h"
#include "desktop_ids.h"

namespace {

using ResourcesTest = DesktopTest;

TEST_F(ResourcesTest, FindsByTypeAndNameAndTellsWhichIsMissing) {
  const HRSRC found = FindResourceA(Module(), MAKEINTRESOURCEA(IDD_PLAIN), RT_DIALOG);
  ASSERT_NE(nullptr, found);
  EXPECT_EQ(found, FindResourceA(Module(), "#203", RT_DIALOG));
  const HGLOBAL loaded = LoadResource(Module(), found);
  ASSERT_NE(nullptr, loaded);
  const auto* bytes = static_cast<const unsigned char*>(LockResource(loaded));
  ASSERT_NE(nullptr, bytes);
  ASSERT_GT(SizeofResource(Module(), found), 24u);
  EXPECT_EQ(0x01, bytes[0]) << "a DIALOGEX template starts with version 1";
  EXPECT_EQ(0xFF, bytes[2]);

  SetLastError(0xdeadbeef);
  EXPECT_EQ(nullptr, FindResourceA(Module(), MAKEINTRESOURCEA(IDD_MISSING), RT_DIALOG));
  EXPECT_EQ(DWORD{ERROR_RESOURCE_NAME_NOT_FOUND}, GetLastError());
  SetLastError(0xdeadbeef);
  EXPECT_EQ(nullptr, FindResourceA(Module(), MAKEINTRESOURCEA(IDD_PLAIN), RT_BITMAP));
  EXPECT_EQ(DWORD{ERROR_RESOURCE_TYPE_NOT_FOUND}, GetLastError());
  SetLastError(0xdeadbeef);
  EXPECT_EQ(nullptr, LoadIconA(Module(), MAKEINTRESOURCEA(128)));
  EXPECT_EQ(DWORD{ERROR_RESOURCE_TYPE_NOT_FOUND}, GetLastError());
}

TEST_F(ResourcesTest, LoadStringCutsToTheBufferAndAlwaysTerminates) {
  const struct {
    UINT id;
    int size;
    int result;
    const char* text;
  } cases[] = {
      {IDS_TITLE, 64, 32, "Plaxium Internet Connection Test"},
      {IDS_TITLE, 10, 9, "Plaxium I"},
      {IDS_TITLE, 1, 0, ""},
      {IDS_NEXT_BLOCK, 64, 13, "Another block"},
      {IDS_EMPTY, 64, 0, ""},
      {106, 64, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " into " + std::to_string(c.size));
    char buffer[80];
    std::memset(buffer, '#', sizeof(buffer));
    EXPECT_EQ(c.result, LoadStringA(Module(), c.id, buffer, c.size));
    EXPECT_STREQ(c.text, buffer);
    EXPECT_EQ('#', buffer[c.size]);
  }
}

}  // namespace
