// The opener on a desktop without one of its own (xdg-open's generic path)
// asks xdg-mime for the default application of the type and then runs the
// Exec line of the desktop file of that name. This takes the same steps in
// process, so that "no program" here means the opener would start nothing:
//  1. [Default Applications] of the mimeapps.list files, the current desktops'
//     lists first, in the configuration folders and then in the data folders'
//     "applications"; only the first entry of a line counts, and only when its
//     desktop file is there and names a program that can be run;
//  2. the first entry for the type in defaults.list or mimeinfo.cache of the
//     data folders, as it stands;
//  3. the desktop file that declares the type with the highest
//     InitialPreference, the first of equal ones.
// Added and removed associations, TryExec and subclasses of types are not
// consulted by that opener and so not here either.
#include "os/posix/MimeAssociations.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>
#include <vector>

#include "os/posix/BoundedFile.h"
#include "os/posix/ProgramSearch.h"

namespace os {

namespace {

using Trees = std::vector<DesktopFileIndex::DataFolder>;

std::optional<std::string> TextOf(const std::string& path) {
  Result<std::string> text = ReadBoundedFile(path);
  if (!text) return std::nullopt;
  return text.Value();
}

std::string UpToSemicolon(std::string_view value) {
  return std::string(value.substr(0, value.find(';')));
}

std::string_view FirstWord(std::string_view value) {
  const auto start = value.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  value.remove_prefix(start);
  return value.substr(0, value.find_first_of(" \t"));
}

bool CanRun(std::string_view command, std::string_view searchPath) {
  if (command.empty()) return false;
  if (command.find('/') != std::string_view::npos) return IsExecutableFile(std::string(command));
  return FindProgram(command, searchPath).has_value();
}

// The program of a desktop file as xdg-mime reads it: the first Exec line,
// localised or not, in any group.
std::string_view ExecOfAnyGroup(std::string_view text) {
  for (const std::string_view line : BoundedLines(text)) {
    if (!line.starts_with("Exec")) continue;
    std::string_view rest = line.substr(4);
    if (rest.starts_with('[')) {
      const auto close = rest.find(']');
      if (close == std::string_view::npos || rest.substr(0, close).find('=') != std::string_view::npos) {
        continue;
      }
      rest.remove_prefix(close + 1);
    }
    if (rest.starts_with('=')) return FirstWord(rest.substr(1));
  }
  return {};
}

// The program of a desktop file as the opener reads it: the Exec key of the
// [Desktop Entry] group.
std::string_view ExecOfDesktopEntry(std::string_view text) {
  bool inEntry = false;
  for (const std::string_view line : BoundedLines(text)) {
    if (line == "[Desktop Entry]") {
      inEntry = true;
    } else if (line.starts_with('[')) {
      inEntry = false;
    } else if (inEntry && line.starts_with("Exec=")) {
      return FirstWord(line.substr(5));
    }
  }
  return {};
}

// The first entry of the type's line in the [Default Applications] group.
std::string DefaultInList(std::string_view list, std::string_view mimeType) {
  const std::string key = std::string(mimeType) + "=";
  bool inDefaults = false;
  for (const std::string_view line : BoundedLines(list)) {
    if (line.starts_with("[Default Applications]")) {
      inDefaults = true;
    } else if (line.starts_with('[')) {
      inDefaults = false;
    } else if (inDefaults && line.starts_with(key)) {
      return UpToSemicolon(line.substr(key.size()));
    }
  }
  return {};
}

// Whether xdg-mime takes `id` as a default: in the first data folder that has
// a desktop file of that name, as "vendor-app" under "vendor/" or in
// "applications" or one folder below it, the file names a program that runs.
bool DefaultCanRun(const std::string& id, const Trees& trees, std::string_view searchPath) {
  for (const DesktopFileIndex::DataFolder& data : trees) {
    if (data.applications.root.empty() && data.applnk.root.empty()) continue;
    std::vector<std::pair<const DesktopFileIndex::Tree*, std::string>> candidates;
    if (const auto dash = id.find('-'); dash != std::string::npos) {
      const std::string vendorPath = id.substr(0, id.rfind('-')) + "/" + id.substr(dash + 1);
      candidates.emplace_back(&data.applications, vendorPath);
      candidates.emplace_back(&data.applnk, vendorPath);
    }
    for (const DesktopFileIndex::Tree* tree : {&data.applications, &data.applnk}) {
      candidates.emplace_back(tree, id);
      for (const DesktopFileIndex::Folder& folder : tree->folders) {
        if (!folder.relative.empty() && folder.relative.find('/') == std::string::npos)
          candidates.emplace_back(tree, folder.relative + "/" + id);
      }
    }
    for (const auto& [tree, relative] : candidates) {
      if (!tree->HasFile(relative)) continue;
      if (const auto text = TextOf(tree->root + "/" + relative)) return CanRun(ExecOfAnyGroup(*text), searchPath);
    }
  }
  return false;
}

std::string DefaultFromMimeAppsLists(std::string_view mimeType, const XdgDirectories& directories,
                                     const Trees& trees, std::string_view searchPath) {
  std::vector<std::string> folders = directories.config;
  for (const std::string& data : directories.data) folders.push_back(data + "/applications");
  for (const std::string& folder : folders) {
    std::vector<std::string> names;
    for (const std::string& desktop : directories.desktops) {
      names.push_back(desktop + "-mimeapps.list");
    }
    names.push_back("mimeapps.list");
    for (const std::string& name : names) {
      const auto list = TextOf(folder + "/" + name);
      if (!list) continue;
      const std::string id = DefaultInList(*list, mimeType);
      if (!id.empty() && DefaultCanRun(id, trees, searchPath)) return id;
    }
  }
  return {};
}

// The first line naming the type anywhere in the caches, taken as it stands.
std::string DefaultFromCaches(std::string_view mimeType, const XdgDirectories& directories) {
  const std::string key = std::string(mimeType) + "=";
  for (const std::string& data : directories.data) {
    std::vector<std::string> prefixes{directories.menuPrefix};
    if (!directories.menuPrefix.empty()) prefixes.emplace_back();
    for (const std::string& prefix : prefixes) {
      for (const char* name : {"defaults.list", "mimeinfo.cache"}) {
        const auto cache = TextOf(data + "/applications/" + prefix + name);
        if (!cache) continue;
        for (const std::string_view line : BoundedLines(*cache)) {
          const auto at = line.find(key);
          if (at == std::string_view::npos) continue;
          std::string_view value = line.substr(at + key.size());
          value = value.substr(0, value.find('='));
          const std::string id = UpToSemicolon(value);
          if (!id.empty()) return id;
          break;
        }
      }
    }
  }
  return {};
}

int InitialPreference(std::string_view text) {
  for (const std::string_view line : BoundedLines(text)) {
    const auto at = line.find("InitialPreference=");
    if (at == std::string_view::npos) continue;
    std::string_view value = line.substr(line.find('=') + 1);
    value = value.substr(0, value.find('='));
    if (value.empty() || value.size() > 9 ||
        !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      return -1;
    }
    return std::stoi(std::string(value));
  }
  return 0;
}

std::string MostPreferredDeclaring(std::string_view mimeType, const Trees& trees) {
  const std::string declaration = std::string(mimeType) + ";";
  std::string best;
  int bestPreference = -1;
  for (const DesktopFileIndex::DataFolder& data : trees) {
    const DesktopFileIndex::Tree& applications = data.applications;
    for (const DesktopFileIndex::Folder& folder : applications.folders) {
      for (const std::string& name : folder.fileNames) {
        if (!name.ends_with(".desktop")) continue;
        const std::string relative = folder.relative.empty() ? name : folder.relative + "/" + name;
        const auto text = TextOf(applications.root + "/" + relative);
        if (!text || text->find(declaration) == std::string::npos) continue;
        const int preference = InitialPreference(*text);
        if (preference > bestPreference) {
          bestPreference = preference;
          best = name;
        }
      }
    }
  }
  return best;
}

// The desktop file the opener runs for `id`: in the first data folder where
// "applications", or a folder below it, has the file as named or as
// "vendor/app" for "vendor-app".
std::optional<std::string> DesktopFileTheOpenerRuns(const std::string& id, const Trees& trees) {
  std::string vendorForm = id;
  if (const auto dash = vendorForm.find('-'); dash != std::string::npos) vendorForm[dash] = '/';
  for (const DesktopFileIndex::DataFolder& data : trees) {
    const DesktopFileIndex::Tree& applications = data.applications;
    for (const DesktopFileIndex::Folder& folder : applications.folders) {
      const std::string prefix = folder.relative.empty() ? "" : folder.relative + "/";
      for (const std::string& candidate : {prefix + id, prefix + vendorForm}) {
        if (applications.HasFile(candidate) && TextOf(applications.root + "/" + candidate))
          return applications.root + "/" + candidate;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::string MimeTypeOfDocument(std::string_view path) {
  const auto dot = path.rfind('.');
  if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos) return {};
  std::string extension(path.substr(dot + 1));
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "htm" || extension == "html") return "text/html";
  if (extension == "txt") return "text/plain";
  return {};
}

bool HasAssociatedApplication(std::string_view mimeType, const XdgDirectories& given,
                              std::string_view searchPath, DesktopFileIndex& index) {
  // Every step looks only inside a data folder's "applications" (or its older
  // "applnk"); a folder with neither is left out once here, not at each step.
  XdgDirectories directories = given;
  std::erase_if(directories.data, [](const std::string& data) {
    struct stat applications {}, applnk {};
    return !(stat((data + "/applications").c_str(), &applications) == 0 && S_ISDIR(applications.st_mode)) &&
           !(stat((data + "/applnk").c_str(), &applnk) == 0 && S_ISDIR(applnk.st_mode));
  });
  const Trees& trees = index.For(directories.data);
  std::string id = DefaultFromMimeAppsLists(mimeType, directories, trees, searchPath);
  if (id.empty()) id = DefaultFromCaches(mimeType, directories);
  if (id.empty()) id = MostPreferredDeclaring(mimeType, trees);
  if (id.empty()) return false;
  const auto desktopFile = DesktopFileTheOpenerRuns(id, trees);
  if (!desktopFile) return false;
  const auto text = TextOf(*desktopFile);
  return text && CanRun(ExecOfDesktopEntry(*text), searchPath);
}

bool HasAssociatedApplication(std::string_view mimeType, const XdgDirectories& directories,
                              std::string_view searchPath) {
  DesktopFileIndex index;
  return HasAssociatedApplication(mimeType, directories, searchPath, index);
}

}  // namespace os
