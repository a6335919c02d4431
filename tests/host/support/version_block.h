// Reads a compiled version resource (the data of a resource of type 16,
// RT_VERSION) as the tree of blocks it is: each block has a key, a value
// (text or bytes) and the blocks it holds. The root "VS_VERSION_INFO" holds
// the fixed part as its value; its blocks are "StringFileInfo" (a block per
// language and code page, of named texts) and "VarFileInfo" ("Translation").
#ifndef TESTS_HOST_SUPPORT_VERSION_BLOCK_H
#define TESTS_HOST_SUPPORT_VERSION_BLOCK_H

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testres {

constexpr WORD kVersionResourceType = 16;

struct VersionBlock {
  std::string key;
  bool isText = false;
  std::string text;            // a text value, without its terminator
  std::vector<uint8_t> bytes;  // a binary value
  std::vector<VersionBlock> blocks;

  // The block reached by following the keys from this one; nullptr when
  // there is none.
  const VersionBlock* Find(const std::vector<std::string>& keys) const;
};

// The root block; nullopt when the bytes are not a well-formed version
// resource (a length or a field running past its block).
std::optional<VersionBlock> ParseVersionBlock(const uint8_t* data, size_t size);

// The fixed part of the root's value, in the order Windows lays it out.
struct FixedVersion {
  DWORD signature, structVersion;
  DWORD fileVersionMS, fileVersionLS, productVersionMS, productVersionLS;
  DWORD fileFlagsMask, fileFlags, fileOS, fileType, fileSubtype, fileDateMS, fileDateLS;
};
std::optional<FixedVersion> ReadFixedVersion(const VersionBlock& root);

}  // namespace testres

#endif  // TESTS_HOST_SUPPORT_VERSION_BLOCK_H
