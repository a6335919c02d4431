#include "resource_file.h"

#include <cstdlib>
#include <strings.h>

namespace win95 {

ResourceKey::ResourceKey(LPCSTR typeOrName) {
  if (IS_INTRESOURCE(typeOrName)) {
    isOrdinal_ = true;
    ordinal_ = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(typeOrName));
  } else if (typeOrName[0] == '#') {
    isOrdinal_ = true;
    ordinal_ = static_cast<WORD>(std::strtoul(typeOrName + 1, nullptr, 10));
  } else {
    text_ = typeOrName;
  }
}

bool ResourceKey::Matches(const ResourceName& name) const {
  if (isOrdinal_ != name.isOrdinal) return false;
  return isOrdinal_ ? ordinal_ == name.ordinal : strcasecmp(text_.c_str(), name.text.c_str()) == 0;
}

ResourceFile::ResourceFile(const std::vector<uint8_t>& bytes) : bytes_(bytes) {
  const uint8_t* const end = bytes.data() + bytes.size();
  for (const uint8_t* at = bytes.data(); at < end;) {
    ResourceReader header(at, end);
    Parsed parsed;
    DWORD dataSize = 0;
    DWORD headerSize = 0;
    if (!header.Dword(&dataSize) || !header.Dword(&headerSize) || !header.NameOrOrdinal(&parsed.type) ||
        !header.NameOrOrdinal(&parsed.name)) {
      return;
    }
    ResourceReader whole(at, end);
    if (!whole.Skip(headerSize)) return;
    const uint8_t* data = whole.position();
    if (!whole.Skip(dataSize)) return;
    whole.AlignToDword();
    if (dataSize > 0) {
      parsed.entry = ResourceEntry{at, data, dataSize};
      entries_.push_back(parsed);
    }
    at = whole.position();
  }
}

DWORD ResourceFile::Find(const ResourceKey& type, const ResourceKey& name, ResourceEntry* entry) const {
  if (entries_.empty()) return ERROR_RESOURCE_DATA_NOT_FOUND;
  bool typeFound = false;
  for (const Parsed& parsed : entries_) {
    if (!type.Matches(parsed.type)) continue;
    typeFound = true;
    if (name.Matches(parsed.name)) {
      *entry = parsed.entry;
      return ERROR_SUCCESS;
    }
  }
  return typeFound ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND;
}

bool ResourceFile::EntryAt(const void* header, ResourceEntry* entry) const {
  for (const Parsed& parsed : entries_) {
    if (parsed.entry.header == header) {
      *entry = parsed.entry;
      return true;
    }
  }
  return false;
}

}  // namespace win95
