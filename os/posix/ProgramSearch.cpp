// Search-path lookup, done before any process is forked.
#include "os/posix/ProgramSearch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace os {

// The file type is tested too, since access also grants X_OK on a folder that may be entered.
bool IsExecutableFile(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::optional<std::string> FindProgram(std::string_view name, std::string_view searchPath) {
  if (name.empty()) return std::nullopt;
  if (name.find('/') != std::string_view::npos) return std::string(name);
  while (true) {
    const std::size_t end = searchPath.find(':');
    const std::string_view folder = searchPath.substr(0, end);
    if (folder.starts_with('/')) {
      std::string candidate(folder);
      if (!candidate.ends_with('/')) candidate += '/';
      candidate += name;
      if (IsExecutableFile(candidate)) return candidate;
    }
    // Tested only after the folder was tried, so the last one, with no ":" behind it, still
    // counts. An empty search path ends here in the first round.
    if (end == std::string_view::npos) return std::nullopt;
    searchPath.remove_prefix(end + 1);
  }
}

std::string SearchPathOfEnvironment() {
  // A PATH that is set but empty is returned empty, and FindProgram then finds no bare name.
  if (const char* path = std::getenv("PATH")) return path;
  return "/usr/local/bin:/usr/bin:/bin";
}

}  // namespace os
