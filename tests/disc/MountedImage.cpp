// Mounting and unmounting with fuseiso and fusermount.
#include "tests/disc/MountedImage.h"

#include <stdlib.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

#include "tests/e2e/Program.h"

namespace disc_test {
namespace {

// Runs a tool to its end; its error output when it fails, else nothing.
std::string Run(const std::string& tool, const std::vector<std::string>& args) {
  e2e::Program program(tool, args, {});
  const std::optional<int> status = program.WaitForExit();
  // An empty status means the tool did not end within the wait. That, death by a signal and a
  // nonzero exit code all count as failure.
  if (status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) return {};
  return tool + " failed: " + program.Stderr();
}

}  // namespace

MountedImage::MountedImage(const std::string& image, const std::vector<std::string>& options) {
  // mkdtemp writes the chosen name over the X's, so this must be a writable array.
  char pattern[] = "/tmp/launcher-medium-XXXXXX";
  if (mkdtemp(pattern) == nullptr) throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
  root_ = std::filesystem::canonical(pattern).string();
  std::vector<std::string> args{image, root_};
  args.insert(args.end(), options.begin(), options.end());
  if (const std::string error = Run("fuseiso", args); !error.empty()) {
    // The destructor does not run when a constructor throws, so the folder is removed here.
    std::filesystem::remove(root_);
    throw std::runtime_error(error);
  }
}

MountedImage::~MountedImage() {
  // Unmounting comes first, since a busy mount point cannot be removed. Failures are dropped
  // because a destructor must not throw.
  Run("fusermount", {"-u", root_});
  std::error_code ignored;
  std::filesystem::remove(root_, ignored);
}

}  // namespace disc_test
