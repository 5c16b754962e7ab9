// Reads the two places of the header that tell, and nothing else: the file
// may be a large installer on a slow disc.
#include "os/posix/WindowsProgram.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace os {

namespace {

constexpr off_t kNewHeaderPointer = 0x3C;  // e_lfanew, little-endian, in the DOS header

bool ReadAt(int file, off_t offset, void* buffer, std::size_t size) {
  return pread(file, buffer, size, offset) == static_cast<ssize_t>(size);
}

bool HasWindowsHeaders(int file) {
  std::array<unsigned char, 2> magic{};
  std::array<unsigned char, 4> pointer{};
  std::array<char, 4> signature{};
  if (!ReadAt(file, 0, magic.data(), magic.size()) || magic[0] != 'M' || magic[1] != 'Z') return false;
  if (!ReadAt(file, kNewHeaderPointer, pointer.data(), pointer.size())) return false;
  const std::uint32_t newHeader =
      pointer[0] | (pointer[1] << 8) | (pointer[2] << 16) | (static_cast<std::uint32_t>(pointer[3]) << 24);
  return ReadAt(file, static_cast<off_t>(newHeader), signature.data(), signature.size()) &&
         std::memcmp(signature.data(), "PE\0\0", 4) == 0;
}

}  // namespace

bool WineCanName(const std::string& path) {
  return std::ranges::none_of(path, [](char c) {
    return static_cast<unsigned char>(c) < 0x20 ||
           std::string_view("\"\\*?<>|").find(c) != std::string_view::npos;
  });
}

bool IsWindowsProgram(const std::string& path) {
  // Not blocking: a FIFO with a program's name is refused, never waited on.
  const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (file < 0) return false;
  struct stat status {};
  const bool windows = fstat(file, &status) == 0 && S_ISREG(status.st_mode) && HasWindowsHeaders(file);
  close(file);
  return windows;
}

}  // namespace os
