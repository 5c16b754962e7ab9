// Reading the XDG variables.
#include "os/posix/XdgDirectories.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace os {

namespace {

std::string WithoutTrailingSlashes(std::string_view folder) {
  while (folder.size() > 1 && folder.ends_with('/')) folder.remove_suffix(1);
  return std::string(folder);
}

// The folders already listed: by identity where the folder is there, so
// that one folder under many names (links, "/usr/./share") is searched
// once; by name where it is not.
class SeenFolders {
 public:
  // True the first time `folder` is offered.
  bool FirstTime(std::string_view folder) {
    struct stat status {};
    const std::string name = WithoutTrailingSlashes(folder);
    if (stat(name.c_str(), &status) == 0) return identities_.insert({status.st_dev, status.st_ino}).second;
    return names_.insert(name).second;
  }

 private:
  std::set<std::pair<dev_t, ino_t>> identities_;
  std::unordered_set<std::string> names_;
};

// Appends the absolute entries of the variable (or of `fallback` when it is
// unset or empty) that were not seen yet.
void AppendEntries(std::vector<std::string>& folders, SeenFolders& seen, const char* variable,
                   const std::string& fallback) {
  const char* value = std::getenv(variable);
  const std::string list = value && *value ? value : fallback;
  std::string_view rest = list;
  while (true) {
    const auto end = rest.find(':');
    const std::string_view entry = rest.substr(0, end);
    if (entry.starts_with('/') && seen.FirstTime(entry)) folders.emplace_back(entry);
    if (end == std::string_view::npos) return;
    rest.remove_prefix(end + 1);
  }
}

std::string Home() {
  const char* home = std::getenv("HOME");
  return home ? home : "";
}

}  // namespace

XdgDirectories XdgDirectories::FromEnvironment() {
  XdgDirectories directories;
  SeenFolders seenConfig;
  AppendEntries(directories.config, seenConfig, "XDG_CONFIG_HOME", Home() + "/.config");
  AppendEntries(directories.config, seenConfig, "XDG_CONFIG_DIRS", "/etc/xdg");
  SeenFolders seenData;
  AppendEntries(directories.data, seenData, "XDG_DATA_HOME", Home() + "/.local/share");
  AppendEntries(directories.data, seenData, "XDG_DATA_DIRS", "/usr/local/share/:/usr/share/");

  const char* desktops = std::getenv("XDG_CURRENT_DESKTOP");
  std::string_view rest = desktops ? desktops : "";
  while (!rest.empty()) {
    const auto end = rest.find(':');
    std::string desktop(rest.substr(0, end));
    std::transform(desktop.begin(), desktop.end(), desktop.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!desktop.empty()) directories.desktops.push_back(std::move(desktop));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  if (const char* prefix = std::getenv("XDG_MENU_PREFIX")) directories.menuPrefix = prefix;
  return directories;
}

}  // namespace os
