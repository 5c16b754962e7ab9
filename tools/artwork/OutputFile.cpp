// Whole-file writes through a temporary sibling and a rename.
#include "OutputFile.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace artwork {

// Puts the bytes in a sibling file and touches `path` only in the last step, so a failed write
// leaves the earlier content of `path` as it was.
void WriteOutputFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) {
    throw std::runtime_error("cannot create " + path.parent_path().string() + ": " +
                             error.message());
  }
  std::filesystem::path temporary = path;
  temporary += ".partial";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the check below also catches a disk that fills up
    // at the end.
    out.close();
    if (!out) {
      std::filesystem::remove(temporary, error);
      throw std::runtime_error("cannot write " + temporary.string());
    }
  }
  std::filesystem::rename(temporary, path, error);
  if (error) {
    // Copied first, because the remove below reuses `error` and overwrites it.
    const std::string reason = error.message();
    std::filesystem::remove(temporary, error);
    throw std::runtime_error("cannot replace " + path.string() + ": " + reason);
  }
}

}  // namespace artwork
