#include "tests/os/TemporaryFolder.h"

#include <random>
#include <stdexcept>
#include <string>

namespace stubs {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
  // create_directory answers false for a name that exists, so a name that
  // another process or test took first is simply skipped.
  std::random_device seed;
  std::mt19937_64 names(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path candidate = fs::temp_directory_path() / ("launcher-test-" + std::to_string(names() % 1000000000));
    if (fs::create_directory(candidate)) {
      path_ = candidate;
      return;
    }
  }
  throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace stubs
