// Walking the trees once, and telling from the folders' stamps whether the
// walk still holds.
#include "os/posix/DesktopFileIndex.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <set>
#include <utility>

namespace os {

namespace {

// Folders below a tree's root are searched this deep at most, each once.
constexpr int kMaximumFolderDepth = 16;

// The entries of `folder` that a shell's "*" would list, in byte order.
std::vector<std::string> VisibleEntries(const std::string& folder) {
  std::vector<std::string> names;
  DIR* listing = opendir(folder.c_str());
  if (!listing) return names;
  while (const dirent* entry = readdir(listing)) {
    if (entry->d_name[0] != '.') names.emplace_back(entry->d_name);
  }
  closedir(listing);
  std::sort(names.begin(), names.end());
  return names;
}

bool IsFolder(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string Below(const std::string& relative, const std::string& name) {
  return relative.empty() ? name : relative + "/" + name;
}

}  // namespace

DesktopFileIndex::Stamp DesktopFileIndex::StampOf(const std::string& path) {
  Stamp stamp;
  stamp.path = path;
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return stamp;
  stamp.device = status.st_dev;
  stamp.inode = status.st_ino;
  stamp.modifiedSeconds = static_cast<long>(status.st_mtim.tv_sec);
  stamp.modifiedNanoseconds = status.st_mtim.tv_nsec;
  return stamp;
}

const std::vector<DesktopFileIndex::DataFolder>& DesktopFileIndex::For(
    const std::vector<std::string>& dataFolders) {
  if (!Current(dataFolders)) Walk(dataFolders);
  return trees_;
}

bool DesktopFileIndex::Current(const std::vector<std::string>& dataFolders) const {
  if (!walked_ || dataFolders != dataFolders_) return false;
  return std::all_of(stamps_.begin(), stamps_.end(),
                     [](const Stamp& stamp) { return StampOf(stamp.path) == stamp; });
}

void DesktopFileIndex::Walk(const std::vector<std::string>& dataFolders) {
  ++walks_;
  walked_ = true;
  dataFolders_ = dataFolders;
  trees_.assign(dataFolders.size(), {});
  stamps_.clear();
  // A data folder gaining its "applications" changes the data folder.
  for (const std::string& data : dataFolders) stamps_.push_back(StampOf(data));
  // A folder reached again, through a link or from another data folder, was
  // listed already: what it holds counts where it was first found.
  std::set<std::pair<dev_t, ino_t>> seen;
  for (std::size_t i = 0; i < dataFolders.size(); ++i) {
    WalkTree(trees_[i].applications, dataFolders[i] + "/applications", seen);
    WalkTree(trees_[i].applnk, dataFolders[i] + "/applnk", seen);
  }
}

void DesktopFileIndex::WalkTree(Tree& tree, const std::string& root,
                                std::set<std::pair<dev_t, ino_t>>& seen) {
  if (!IsFolder(root)) return;
  tree.root = root;
  const auto walk = [&](const auto& self, const std::string& relative, int depth) -> void {
    const std::string folder = relative.empty() ? root : root + "/" + relative;
    const Stamp stamp = StampOf(folder);
    if (depth > kMaximumFolderDepth || stamp.modifiedSeconds < 0 ||
        !seen.insert({stamp.device, stamp.inode}).second)
      return;
    stamps_.push_back(stamp);
    Folder listed{relative, {}};
    std::vector<std::string> subFolders;
    for (const std::string& name : VisibleEntries(folder)) {
      if (IsFolder(folder + "/" + name)) {
        subFolders.push_back(Below(relative, name));
      } else {
        tree.files.insert(Below(relative, name));
        listed.fileNames.push_back(name);
      }
    }
    tree.folders.push_back(std::move(listed));
    for (const std::string& sub : subFolders) self(self, sub, depth + 1);
  };
  walk(walk, "", 0);
}

}  // namespace os
