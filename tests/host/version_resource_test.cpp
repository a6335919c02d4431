// The launcher's version resource as its module holds it: the maker (the
// company under whose name the launcher key lies), the product, the
// description, and the file and product versions of the product settings.
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "common/registry_places.h"
#include "res/product_settings.h"
#include "support/launcher_pc.h"
#include "support/version_block.h"
#include "win95/resource_file.h"

namespace {

constexpr DWORD kFixedSignature = 0xFEEF04BD;
constexpr DWORD kWindows32 = 0x4;    // VOS__WINDOWS32
constexpr DWORD kApplication = 0x1;  // VFT_APP
// US English in the Windows ANSI code page.
constexpr char kStringBlock[] = "040904E4";

testres::VersionBlock LauncherVersion() {
  const win95::Image image = testpc::LauncherImage();
  const win95::ResourceFile file(image.resources);
  win95::ResourceEntry entry;
  if (file.Find(win95::ResourceKey(MAKEINTRESOURCEA(testres::kVersionResourceType)),
                win95::ResourceKey(MAKEINTRESOURCEA(1)), &entry) != ERROR_SUCCESS) {
    ADD_FAILURE() << "no version resource 1";
    return {};
  }
  std::optional<testres::VersionBlock> root = testres::ParseVersionBlock(entry.data, entry.size);
  if (!root) {
    ADD_FAILURE() << "the version resource does not parse";
    return {};
  }
  return *root;
}

std::string Text(const testres::VersionBlock& root, const char* name) {
  const testres::VersionBlock* value = root.Find({"StringFileInfo", kStringBlock, name});
  if (value == nullptr || !value->isText) return "<no text " + std::string(name) + ">";
  return value->text;
}

// The company in Software\<company>\Plaxium\...
std::string LauncherKeyCompany() {
  const std::string key = kLauncherKey;
  const size_t start = key.find('\\') + 1;
  return key.substr(start, key.find('\\', start) - start);
}

std::string SettingsVersion() {
  return std::to_string(PLAXINOW_VERSION_MAJOR) + "." + std::to_string(PLAXINOW_VERSION_MINOR) + "." +
         std::to_string(PLAXINOW_VERSION_RELEASE) + "." + std::to_string(PLAXINOW_VERSION_BUILD);
}

std::string Dotted(DWORD high, DWORD low) {
  return std::to_string(HIWORD(high)) + "." + std::to_string(LOWORD(high)) + "." + std::to_string(HIWORD(low)) +
         "." + std::to_string(LOWORD(low));
}

TEST(VersionResource, NamesTheMakerTheProductAndTheProgram) {
  const testres::VersionBlock root = LauncherVersion();
  EXPECT_EQ("VS_VERSION_INFO", root.key);
  EXPECT_EQ("Orvex", LauncherKeyCompany());
  EXPECT_EQ(LauncherKeyCompany(), Text(root, "CompanyName"));
  EXPECT_EQ("Plaxium", Text(root, "ProductName"));
  EXPECT_EQ("Plaxium start-up and installation launcher", Text(root, "FileDescription"));
  EXPECT_EQ("PlaxiNow", Text(root, "InternalName"));
  EXPECT_EQ("PlaxiNow.exe", Text(root, "OriginalFilename"));
}

TEST(VersionResource, TheFixedPartAndTheTextsGiveTheSettingsVersion) {
  const testres::VersionBlock root = LauncherVersion();
  const std::optional<testres::FixedVersion> fixed = testres::ReadFixedVersion(root);
  ASSERT_TRUE(fixed.has_value());
  EXPECT_EQ(kFixedSignature, fixed->signature);
  EXPECT_EQ(SettingsVersion(), Dotted(fixed->fileVersionMS, fixed->fileVersionLS));
  EXPECT_EQ(SettingsVersion(), Dotted(fixed->productVersionMS, fixed->productVersionLS));
  EXPECT_EQ(SettingsVersion(), Text(root, "FileVersion"));
  EXPECT_EQ(SettingsVersion(), Text(root, "ProductVersion"));
  EXPECT_EQ(kWindows32, fixed->fileOS);
  EXPECT_EQ(kApplication, fixed->fileType);
  EXPECT_EQ(0u, fixed->fileFlags & fixed->fileFlagsMask);
}

TEST(VersionResource, TheTranslationNamesTheStringBlock) {
  const testres::VersionBlock root = LauncherVersion();
  const testres::VersionBlock* translation = root.Find({"VarFileInfo", "Translation"});
  ASSERT_NE(nullptr, translation);
  // Language 0x0409 and code page 1252 (0x04E4), each a little-endian WORD.
  EXPECT_EQ((std::vector<uint8_t>{0x09, 0x04, 0xE4, 0x04}), translation->bytes);
  EXPECT_NE(nullptr, root.Find({"StringFileInfo", kStringBlock}));
}

}  // namespace
