// Non-blocking, bounded reads of regular files.
#include "os/posix/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "os/posix/ErrnoTranslation.h"

namespace os {

namespace {

// Closes the descriptor at the end of its scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

Result<std::string> ReadBoundedFile(const std::string& path, std::size_t limit) {
  // O_NONBLOCK lets the open of a FIFO without a writer return at once; the type is then checked
  // on the descriptor, so the file judged is the file read.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.Get() < 0) return ErrorFromErrno(errno, path);
  struct stat status {};
  if (fstat(file.Get(), &status) != 0) return ErrorFromErrno(errno, path);
  if (!S_ISREG(status.st_mode)) return SystemError{kAccessDenied};

  std::string text;
  // Files under /proc report no size, so read until the end or the limit.
  char block[16384];
  while (text.size() < limit) {
    // Asking for no more than what is left keeps the text within the limit: with a limit of 20000,
    // a first full block of 16384 leaves at most 3616 for the next read.
    const ssize_t got = read(file.Get(), block, std::min(sizeof block, limit - text.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return ErrorFromErrno(errno, path);
    if (got == 0) break;
    text.append(block, static_cast<std::size_t>(got));
  }
  return text;
}

// The views point into the caller's buffer, which must outlive them. "a\n\nb\n" gives "a", an
// empty line and "b": the last line end adds no line of its own.
std::vector<std::string_view> BoundedLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    if (line.size() <= kMaximumLineBytes) lines.push_back(line);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

}  // namespace os
