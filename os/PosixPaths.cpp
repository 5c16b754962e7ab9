// POSIX path rules and the reading of the kernel's mount table.
#include "os/PosixPaths.h"

#include <cstddef>

namespace os {

namespace {

bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }

// The kernel writes a space, tab, newline and backslash in a mount point as
// "\" and three octal digits; any other backslash stands for itself.
std::string DecodeOctalEscapes(std::string_view field) {
  std::string decoded;
  decoded.reserve(field.size());
  for (std::size_t at = 0; at < field.size(); ++at) {
    if (field[at] == '\\' && at + 3 < field.size() && IsOctalDigit(field[at + 1]) &&
        IsOctalDigit(field[at + 2]) && IsOctalDigit(field[at + 3])) {
      const int value =
          (field[at + 1] - '0') * 64 + (field[at + 2] - '0') * 8 + (field[at + 3] - '0');
      if (value < 256) {
        decoded += static_cast<char>(value);
        at += 3;
        continue;
      }
    }
    decoded += field[at];
  }
  return decoded;
}

// The `index`th space-separated field of `line`, or nothing.
std::string_view Field(std::string_view line, int index) {
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) {
    start = line.find(' ', start);
    if (start == std::string_view::npos) return {};
    ++start;
  }
  return line.substr(start, line.find(' ', start) - start);
}

bool Holds(std::string_view mountPoint, std::string_view path) {
  if (mountPoint == "/") return path.starts_with('/');
  return path.starts_with(mountPoint) &&
         (path.size() == mountPoint.size() || path[mountPoint.size()] == '/');
}

}  // namespace

std::string PosixLauncherFolder(std::string_view ownPath) {
  const std::size_t last = ownPath.rfind('/');
  return last == std::string_view::npos ? std::string() : std::string(ownPath.substr(0, last + 1));
}

std::vector<std::string> ParseMountPoints(std::string_view mountinfo) {
  // Each line: mount id, parent id, major:minor, root, mount point, ...
  std::vector<std::string> mountPoints;
  while (!mountinfo.empty()) {
    const std::size_t end = mountinfo.find('\n');
    const std::string_view line = mountinfo.substr(0, end);
    mountinfo.remove_prefix(end == std::string_view::npos ? mountinfo.size() : end + 1);
    const std::string_view mountPoint = Field(line, 4);
    if (mountPoint.starts_with('/')) mountPoints.push_back(DecodeOctalEscapes(mountPoint));
  }
  return mountPoints;
}

std::string LongestMountPoint(std::string_view path, const std::vector<std::string>& mountPoints) {
  const std::string* best = nullptr;
  for (const std::string& mountPoint : mountPoints) {
    if (Holds(mountPoint, path) && (!best || mountPoint.size() >= best->size())) best = &mountPoint;
  }
  return best ? *best : std::string();
}

}  // namespace os
