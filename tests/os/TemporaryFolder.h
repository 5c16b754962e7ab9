// A fresh folder for one test, on any platform.
#pragma once

#include <filesystem>

namespace stubs {

// A new, empty folder under the system's temporary folder, removed with
// everything in it at the end of its scope.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace stubs
