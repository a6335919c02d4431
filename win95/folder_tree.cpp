#include "folder_tree.h"

#include <stdexcept>

namespace win95 {

namespace {

// The entry at the first `count` components of `path` below `root`, const
// or not as the tree is.
template <typename TreeEntry>
TreeEntry* Walk(TreeEntry& root, const FolderTree::Path& path, size_t count) {
  TreeEntry* at = &root;
  for (size_t i = 0; i < count; ++i) {
    if (!at->folder) return nullptr;
    const auto found = at->entries.find(path[i]);
    if (found == at->entries.end()) return nullptr;
    at = found->second.get();
  }
  return at;
}

std::string Joined(const FolderTree::Path& path, size_t count) {
  std::string text;
  for (size_t i = 0; i < count; ++i) text += "\\" + path[i];
  return text;
}

}  // namespace

FolderTree::FolderTree() { root_.folder = true; }

const FolderTree::Entry* FolderTree::Find(const Path& path, size_t count) const {
  return Walk(root_, path, count);
}

FolderTree::Entry& FolderTree::MakeFolders(const Path& path, size_t count) {
  Entry* at = &root_;
  for (size_t i = 0; i < count; ++i) {
    std::unique_ptr<Entry>& next = at->entries[path[i]];
    if (!next) {
      next = std::make_unique<Entry>();
      next->folder = true;
    }
    if (!next->folder) throw std::invalid_argument("a file stands where a folder should: " + Joined(path, i + 1));
    at = next.get();
  }
  return *at;
}

void FolderTree::Write(const Path& path, std::string bytes) {
  if (path.empty()) throw std::invalid_argument("the root of a drive is no file");
  Entry& folder = MakeFolders(path, path.size() - 1);
  std::unique_ptr<Entry>& file = folder.entries[path.back()];
  if (!file) file = std::make_unique<Entry>();
  if (file->folder) throw std::invalid_argument("a folder has the file's name: " + Joined(path, path.size()));
  file->bytes = std::move(bytes);
}

void FolderTree::Remove(const Path& path) {
  if (path.empty()) {
    root_.entries.clear();
    return;
  }
  Entry* folder = Walk(root_, path, path.size() - 1);
  if (folder != nullptr && folder->folder) folder->entries.erase(path.back());
}

}  // namespace win95
