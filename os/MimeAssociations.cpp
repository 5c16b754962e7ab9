// The XDG association lookup, reduced to the one question the launcher asks:
// is there any program at all for this type.
#include "os/MimeAssociations.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace os {

namespace {

namespace fs = std::filesystem;

// group name -> key -> value, of an INI-style file such as mimeapps.list.
using KeyFile = std::map<std::string, std::map<std::string, std::string>>;

// Carriage returns are stripped too, so files with CRLF line ends read the same. Text made only of
// blanks gives an empty string.
std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

// A file that cannot be opened gives an empty result, the same as an empty file, so callers can
// try paths that may not exist.
KeyFile ReadKeyFile(const fs::path& path) {
  KeyFile file;
  std::ifstream in(path);
  std::string line;
  std::string group;
  while (std::getline(in, line)) {
    const std::string text = Trimmed(line);
    if (text.empty() || text.front() == '#') continue;
    if (text.front() == '[' && text.back() == ']') {
      group = text.substr(1, text.size() - 2);
      continue;
    }
    const auto equals = text.find('=');
    // Entries before the first group header are dropped, as are lines without "=".
    if (equals != std::string::npos && !group.empty()) {
      // The split is at the first "=", so a value may contain more of them. A key repeated within
      // a group keeps its last value.
      file[group][Trimmed(text.substr(0, equals))] = Trimmed(text.substr(equals + 1));
    }
  }
  return file;
}

// Empty items are skipped, so "a.desktop;;b.desktop;" gives two items and a closing semicolon adds
// none.
std::vector<std::string> SplitList(std::string_view list) {
  std::vector<std::string> items;
  while (!list.empty()) {
    const auto end = list.find(';');
    std::string item = Trimmed(list.substr(0, end));
    if (!item.empty()) items.push_back(std::move(item));
    // Without a further semicolon the whole rest is consumed, which ends the loop.
    list.remove_prefix(end == std::string_view::npos ? list.size() : end + 1);
  }
  return items;
}

// A missing group and a missing key both give an empty list, so callers need not tell them apart.
std::vector<std::string> ListEntry(const KeyFile& file, const std::string& group,
                                   std::string_view key) {
  const auto g = file.find(group);
  if (g == file.end()) return {};
  const auto k = g->second.find(std::string(key));
  return k == g->second.end() ? std::vector<std::string>() : SplitList(k->second);
}

// Installed applications by desktop-file id ("kde/foo.desktop" is
// "kde-foo.desktop"), the first folder's file winning, with the types each
// declares. A hidden desktop file counts as deleted.
std::map<std::string, std::vector<std::string>> InstalledApplications(
    const std::vector<std::string>& dataDirectories) {
  std::map<std::string, std::vector<std::string>> applications;
  std::set<std::string> seen;
  for (const std::string& data : dataDirectories) {
    const fs::path root = fs::path(data) / "applications";
    std::error_code error;
    // The error_code overloads keep a missing or unreadable folder from throwing: the loop for
    // that folder simply ends and the next data folder is tried.
    for (fs::recursive_directory_iterator
             it(root, fs::directory_options::skip_permission_denied, error),
         end;
         !error && it != end; it.increment(error)) {
      if (it->path().extension() != ".desktop" || !it->is_regular_file(error)) continue;
      std::string id = fs::relative(it->path(), root, error).string();
      std::replace(id.begin(), id.end(), '/', '-');
      // The id is claimed before the file is read, so a hidden or unusable desktop file in an
      // earlier folder also masks a file with the same id in later folders.
      if (!seen.insert(id).second) continue;
      const KeyFile desktop = ReadKeyFile(it->path());
      const auto entry = desktop.find("Desktop Entry");
      if (entry == desktop.end()) continue;
      const auto hidden = entry->second.find("Hidden");
      if (hidden != entry->second.end() && hidden->second == "true") continue;
      // An application that declares no types is still entered, with an empty list, because an
      // association list may name it and then only its presence counts.
      applications[id] = ListEntry(desktop, "Desktop Entry", "MimeType");
    }
  }
  return applications;
}

// Returns the paths from most to least important: configuration folders before data folders, and
// in each folder the desktop-specific lists before the general one. For the desktop "gnome",
// "/etc/xdg/gnome-mimeapps.list" comes before "/etc/xdg/mimeapps.list". The files need not exist.
std::vector<fs::path> MimeAppsLists(const XdgDirectories& directories) {
  std::vector<fs::path> lists;
  const auto addFolder = [&](const fs::path& folder) {
    for (const std::string& desktop : directories.desktops) {
      lists.push_back(folder / (desktop + "-mimeapps.list"));
    }
    lists.push_back(folder / "mimeapps.list");
  };
  for (const std::string& config : directories.config) addFolder(config);
  for (const std::string& data : directories.data) addFolder(fs::path(data) / "applications");
  return lists;
}

std::vector<std::string> AbsoluteEntries(const char* variable, const std::string& fallback) {
  const char* value = std::getenv(variable);
  // A variable that is set but empty counts as unset and takes the fallback.
  std::string list = value && *value ? value : fallback;
  std::vector<std::string> entries;
  std::string_view rest = list;
  while (true) {
    const auto end = rest.find(':');
    const std::string_view entry = rest.substr(0, end);
    // Relative and empty entries are dropped, so the result never depends on the current folder;
    // it may be empty.
    if (entry.starts_with('/')) entries.emplace_back(entry);
    if (end == std::string_view::npos) return entries;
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
  // The user's own folder goes in ahead of the system-wide ones. This order decides which desktop
  // file wins and which association list is read first.
  directories.config = AbsoluteEntries("XDG_CONFIG_HOME", Home() + "/.config");
  for (std::string& dir : AbsoluteEntries("XDG_CONFIG_DIRS", "/etc/xdg")) {
    directories.config.push_back(std::move(dir));
  }
  directories.data = AbsoluteEntries("XDG_DATA_HOME", Home() + "/.local/share");
  for (std::string& dir : AbsoluteEntries("XDG_DATA_DIRS", "/usr/local/share:/usr/share")) {
    directories.data.push_back(std::move(dir));
  }
  const char* desktops = std::getenv("XDG_CURRENT_DESKTOP");
  std::string_view rest = desktops ? desktops : "";
  while (!rest.empty()) {
    const auto end = rest.find(':');
    std::string desktop(rest.substr(0, end));
    // The names become part of the list file names, which are looked up in lower case:
    // "ubuntu:GNOME" gives "ubuntu" and "gnome".
    std::transform(desktop.begin(), desktop.end(), desktop.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // An empty name would otherwise produce the file name "-mimeapps.list".
    if (!desktop.empty()) directories.desktops.push_back(std::move(desktop));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  return directories;
}

std::string MimeTypeOfDocument(std::string_view path) {
  const auto dot = path.rfind('.');
  // A slash after the last dot means the dot belongs to a folder, as in "/media/cd.1/Register",
  // and the document has no extension.
  if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos) return {};
  std::string extension(path.substr(dot + 1));
  // Disc files may be named in capitals: "Register.HTM" yields "htm" and so "text/html". An
  // extension not listed below yields an empty type.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "htm" || extension == "html") return "text/html";
  if (extension == "txt") return "text/plain";
  return {};
}

// Asks the association lists first, in order of importance, then falls back on the types that
// installed applications declare themselves. An id in a list counts only if its desktop file was
// found, so entries left behind by uninstalled programs are ignored.
bool HasAssociatedApplication(std::string_view mimeType, const XdgDirectories& directories) {
  const auto installed = InstalledApplications(directories.data);
  const auto isInstalled = [&](const std::string& id) { return installed.contains(id); };
  // A removal in one list hides the association from every less important one.
  std::set<std::string> removed;
  for (const fs::path& list : MimeAppsLists(directories)) {
    const KeyFile file = ReadKeyFile(list);
    for (const std::string& id : ListEntry(file, "Default Applications", mimeType)) {
      // One usable program settles the question, so the search stops without working out which
      // would be preferred.
      if (isInstalled(id)) return true;
    }
    for (const std::string& id : ListEntry(file, "Added Associations", mimeType)) {
      // `removed` holds only the removals of earlier lists at this point, so an association added
      // and removed in the same list still counts.
      if (isInstalled(id) && !removed.contains(id)) return true;
    }
    // Collected after this list's additions were checked, so these removals affect the lists that
    // follow and the final pass over declared types.
    for (std::string& id : ListEntry(file, "Removed Associations", mimeType)) {
      removed.insert(std::move(id));
    }
  }
  for (const auto& [id, types] : installed) {
    // An application whose association was removed in some list is not brought back by its own
    // declaration.
    if (removed.contains(id)) continue;
    if (std::find(types.begin(), types.end(), mimeType) != types.end()) return true;
  }
  return false;
}

}  // namespace os
