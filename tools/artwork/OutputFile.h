// Writing a generated file so that a failed run never leaves a half-written
// one behind for the build to embed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace artwork {

// Writes `bytes` beside `path` under a temporary name, then renames it into
// place, creating missing folders; throws std::runtime_error on failure.
void WriteOutputFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace artwork
