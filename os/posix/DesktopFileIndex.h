// What lies below the data folders' "applications" and "applnk" trees: the
// folders in the order the desktop opener searches them and the files in
// each. One walk serves every question of a lookup and of the lookups after
// it, until a folder of the trees changes.
#pragma once

#include <sys/types.h>

#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace os {

class DesktopFileIndex {
 public:
  // A folder of a tree: its path relative to the root ("" for the root
  // itself) and the names of its entries other than folders, in byte order.
  struct Folder {
    std::string relative;
    std::vector<std::string> fileNames;
  };
  // One data folder's "applications" or "applnk" tree.
  struct Tree {
    std::string root;  // "<data>/applications"; empty when there is none
    // Each folder once, a folder before those below it, sub-folders in byte
    // order, at most 16 deep.
    std::vector<Folder> folders;
    std::unordered_set<std::string> files;  // relative paths of all the folders' files

    bool HasFile(const std::string& relative) const { return files.contains(relative); }
  };
  struct DataFolder {
    Tree applications;
    Tree applnk;
  };

  // The trees of `dataFolders`, in their order. Walks them only when they
  // were not walked before for these folders or a folder of them changed
  // since (an entry added, removed or renamed).
  const std::vector<DataFolder>& For(const std::vector<std::string>& dataFolders);

  // How many times the trees were walked, for those who measure.
  int Walks() const { return walks_; }

 private:
  // What a folder was when it was listed: a change to its entries changes it.
  struct Stamp {
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;
    long modifiedSeconds = -1;  // -1: not there
    long modifiedNanoseconds = 0;
    friend bool operator==(const Stamp&, const Stamp&) = default;
  };
  static Stamp StampOf(const std::string& path);
  bool Current(const std::vector<std::string>& dataFolders) const;
  void Walk(const std::vector<std::string>& dataFolders);
  void WalkTree(Tree& tree, const std::string& root, std::set<std::pair<dev_t, ino_t>>& seen);

  std::vector<std::string> dataFolders_;
  std::vector<DataFolder> trees_;
  std::vector<Stamp> stamps_;  // every data folder and every folder listed
  bool walked_ = false;
  int walks_ = 0;
};

}  // namespace os
