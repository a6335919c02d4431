// Reads the blocks of a compiled version resource in place, never past the
// end of the block that holds them.
#include "support/version_block.h"

#include "win95/resource_reader.h"

namespace testres {

namespace {

constexpr WORD kTextValue = 1;

// Reads the block that starts at blockStart (DWORD-aligned) and must end by
// `end`; *length is the byte count its header gives.
bool ReadBlock(const uint8_t* blockStart, const uint8_t* end, VersionBlock* block, WORD* length) {
  win95::ResourceReader header(blockStart, end);
  WORD valueLength = 0;
  WORD type = 0;
  if (!header.Word(length) || !header.Word(&valueLength) || !header.Word(&type)) return false;
  if (*length < 6 || *length > header.remaining() + 6) return false;
  const uint8_t* blockEnd = blockStart + *length;
  win95::ResourceReader reader(blockStart, blockEnd);
  if (!reader.Skip(6) || !reader.String(&block->key) || !reader.AlignToDword()) return false;
  block->isText = type == kTextValue;
  if (block->isText) {
    // A text's value length counts its characters, terminator included.
    if (valueLength > 0 && !reader.String(&block->text)) return false;
  } else {
    const uint8_t* value = reader.position();
    if (!reader.Skip(valueLength)) return false;
    block->bytes.assign(value, value + valueLength);
  }
  if (!reader.AlignToDword()) return false;
  while (reader.remaining() > 0) {
    VersionBlock child;
    WORD childLength = 0;
    if (!ReadBlock(reader.position(), blockEnd, &child, &childLength)) return false;
    if (!reader.Skip(childLength) || !reader.AlignToDword()) return false;
    block->blocks.push_back(std::move(child));
  }
  return reader.ok();
}

}  // namespace

const VersionBlock* VersionBlock::Find(const std::vector<std::string>& keys) const {
  const VersionBlock* block = this;
  for (const std::string& key : keys) {
    const VersionBlock* found = nullptr;
    for (const VersionBlock& child : block->blocks) {
      if (child.key == key) found = &child;
    }
    if (found == nullptr) return nullptr;
    block = found;
  }
  return block;
}

std::optional<VersionBlock> ParseVersionBlock(const uint8_t* data, size_t size) {
  VersionBlock root;
  WORD length = 0;
  if (!ReadBlock(data, data + size, &root, &length)) return std::nullopt;
  return root;
}

std::optional<FixedVersion> ReadFixedVersion(const VersionBlock& root) {
  DWORD fields[13];
  win95::ResourceReader reader(root.bytes.data(), root.bytes.data() + root.bytes.size());
  for (DWORD& field : fields) {
    if (!reader.Dword(&field)) return std::nullopt;
  }
  return FixedVersion{fields[0], fields[1], fields[2],  fields[3],  fields[4],  fields[5], fields[6],
                      fields[7], fields[8], fields[9], fields[10], fields[11], fields[12]};
}

}  // namespace testres
