// The folders and files of one drive, in memory. A path is its components
// below the drive's root; names compare as Windows compares them (letter
// case ignored) and keep the spelling they were made with, and a folder
// lists its entries in name order.
#ifndef WIN95_FOLDER_TREE_H
#define WIN95_FOLDER_TREE_H

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "names.h"

namespace win95 {

class FolderTree {
 public:
  struct Entry {
    bool folder = false;
    std::string bytes;  // a file's
    // A folder's, keyed by their names as spelled.
    std::map<std::string, std::unique_ptr<Entry>, NameLess> entries;
  };
  using Path = std::vector<std::string>;

  FolderTree();

  // The entry at the first `count` components of `path` (the root for
  // none); null when one of them is missing or a file stands where a folder
  // should.
  const Entry* Find(const Path& path, size_t count) const;
  // The folder at the first `count` components of `path`, made with every
  // folder above it that is missing. Throws std::invalid_argument where a
  // file stands in the way.
  Entry& MakeFolders(const Path& path, size_t count);
  // The file at `path` holds `bytes` from now on; it is made, with its
  // folders, when missing. Throws std::invalid_argument where a file stands
  // in the way or a folder has the file's name.
  void Write(const Path& path, std::string bytes);
  // Removes the entry at `path` and all it holds (for the root: everything
  // on the drive); nothing happens when it is missing.
  void Remove(const Path& path);

 private:
  Entry root_;
};

}  // namespace win95

#endif  // WIN95_FOLDER_TREE_H
