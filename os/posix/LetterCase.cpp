// Letter-case lookup, one folder level at a time.
#include "os/posix/LetterCase.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <optional>

namespace os {

namespace {

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

bool IsFolder(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// `folder` is empty or ends in "/", as WithExistingLetterCase builds it, so a name can be appended
// directly; empty stands for the current folder. A folder that cannot be listed counts as one
// without a match.
std::optional<std::string> EntryMatching(const std::string& folder, std::string_view name, Wanted wanted) {
  DIR* listing = opendir(folder.empty() ? "." : folder.c_str());
  if (!listing) return std::nullopt;
  std::optional<std::string> best;
  while (const dirent* entry = readdir(listing)) {
    const std::string_view candidate = entry->d_name;
    // readdir gives no set order, so the smallest match so far is kept: "INSTALL" wins over
    // "Install", capitals coming first in byte order.
    if (!SameIgnoringAsciiCase(candidate, name) || (best && candidate >= *best)) continue;
    if (wanted == Wanted::Folder && !IsFolder(folder + std::string(candidate))) continue;
    best = std::string(candidate);
  }
  closedir(listing);
  return best;
}

}  // namespace

std::string WithExistingLetterCase(std::string_view path, Wanted last) {
  std::string resolved;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view component = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash);
    path = rest.empty() ? rest : rest.substr(1);

    std::string written = resolved + std::string(component);
    struct stat status {};
    // Empty components come from a leading or doubled "/" and are kept, so "/a//b" keeps its form.
    const bool special = component.empty() || component == "." || component == "..";
    // lstat makes a link whose target is missing count as existing. Errors other than ENOENT, such
    // as a forbidden folder, also leave the name as written.
    if (!special && lstat(written.c_str(), &status) != 0 && errno == ENOENT) {
      const auto match = EntryMatching(resolved, component, rest.empty() ? last : Wanted::Folder);
      if (!match) return written + std::string(rest);
      written = resolved + *match;
    }
    resolved = std::move(written);
    if (!rest.empty()) resolved += '/';
  }
  return resolved;
}

}  // namespace os
