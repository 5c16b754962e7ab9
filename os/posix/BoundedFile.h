// Reading a small file that other programs control, such as the desktop's
// configuration, without letting it block, flood or exhaust the launcher.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "os/Result.h"

namespace os {

inline constexpr std::size_t kMaximumFileBytes = 1 << 20;
inline constexpr std::size_t kMaximumLineBytes = 64 << 10;

// The first `limit` bytes of the regular file at `path`. The file is opened
// without blocking (a FIFO or a device is refused, never waited on) and
// without becoming the controlling terminal.
Result<std::string> ReadBoundedFile(const std::string& path, std::size_t limit = kMaximumFileBytes);

// The lines of `text`, without their line ends; a line longer than
// kMaximumLineBytes is left out, as no sane configuration line is that long.
std::vector<std::string_view> BoundedLines(std::string_view text);

}  // namespace os
