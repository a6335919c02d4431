// A module's compiled resources: the bytes of the .res file that windres
// writes, read in place. Every entry is a header (data size, header size,
// type, name, DWORD-aligned version fields) followed by its data; the file
// opens with one empty entry.
#ifndef WIN95_RESOURCE_FILE_H
#define WIN95_RESOURCE_FILE_H

#include <windows.h>

#include <cstdint>
#include <vector>

#include "resource_reader.h"

namespace win95 {

struct ResourceEntry {
  const uint8_t* header = nullptr;  // where the entry starts: what an HRSRC names
  const uint8_t* data = nullptr;
  DWORD size = 0;
};

// A resource type or name as the launcher passes it: MAKEINTRESOURCE(n), a
// string "#n" (the same ordinal), or a name, which matches ignoring case.
class ResourceKey {
 public:
  explicit ResourceKey(LPCSTR typeOrName);
  bool Matches(const ResourceName& name) const;

 private:
  bool isOrdinal_ = false;
  WORD ordinal_ = 0;
  std::string text_;
};

// Reads the entries' headers once, when made; `bytes` must outlive it.
class ResourceFile {
 public:
  explicit ResourceFile(const std::vector<uint8_t>& bytes);

  const std::vector<uint8_t>& bytes() const { return bytes_; }

  // ERROR_SUCCESS with the entry; ERROR_RESOURCE_DATA_NOT_FOUND when the file
  // holds no resources at all, ERROR_RESOURCE_TYPE_NOT_FOUND when none has
  // this type, ERROR_RESOURCE_NAME_NOT_FOUND when none of the type has this name.
  DWORD Find(const ResourceKey& type, const ResourceKey& name, ResourceEntry* entry) const;

  // The entry that starts at `header`; false when no entry does.
  bool EntryAt(const void* header, ResourceEntry* entry) const;

 private:
  struct Parsed {
    ResourceName type;
    ResourceName name;
    ResourceEntry entry;
  };
  const std::vector<uint8_t>& bytes_;
  std::vector<Parsed> entries_;
};

}  // namespace win95

#endif  // WIN95_RESOURCE_FILE_H
