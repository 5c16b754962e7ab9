// A disc image mounted read-only through FUSE (fuseiso), as a desktop without
// a kernel ISO 9660 driver mounts it, on a fresh folder of its own.
#pragma once

#include <string>
#include <vector>

namespace disc_test {

class MountedImage {
 public:
  // Mounts `image` with fuseiso's `options` added; throws std::runtime_error
  // with fuseiso's message when it cannot.
  explicit MountedImage(const std::string& image, const std::vector<std::string>& options = {});
  ~MountedImage();  // unmounts and removes the folder
  MountedImage(const MountedImage&) = delete;
  MountedImage& operator=(const MountedImage&) = delete;

  // The mount point, without a trailing "/".
  const std::string& Root() const { return root_; }
  std::string Path(const std::string& relative) const { return root_ + "/" + relative; }

 private:
  std::string root_;
};

}  // namespace disc_test
