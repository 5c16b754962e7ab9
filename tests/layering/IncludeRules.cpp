#include "tests/layering/IncludeRules.h"

#include <fstream>
#include <initializer_list>
#include <regex>
#include <sstream>

namespace layering {

namespace {

struct IncludeRule {
  std::string_view what;
  // The included name, matched whole and with letter case ignored (Windows
  // headers are written either way).
  std::string_view headers;
  // Folders (ending in '/') or single files, from the source root.
  std::vector<std::string_view> allowedIn;
};

const std::vector<IncludeRule>& Rules() {
  static const std::vector<IncludeRule> rules{
      {"X11 headers",
       R"(X11/.+|cairo-xlib.*\.h)",
       // The end-to-end tests inspect the windows on a real X server; the
       // start-up benchmark watches them and shows a bare Xlib window to compare.
       {"ui/x11/", "tests/e2e/", "tests/launcher-e2e/", "bench/startup/"}},
      {"Wayland and xkbcommon headers",
       R"(wayland-.+\.h|xdg-.+-client\.h|xkbcommon/.+|linux/input-event-codes\.h)",
       // The desktop tests give the compositor's seat a pointer.
       {"ui/wayland/", "tests/wayland-e2e/"}},
      {"POSIX headers",
       R"((unistd|fcntl|spawn|dirent|poll|signal|pwd|grp|dlfcn|pthread|termios|libgen|glob|wordexp|)"
       R"(fnmatch|semaphore|sched|syslog|netdb|mntent|strings|utime)\.h|(sys|netinet|arpa)/.+)",
       {"os/",
        // X11 exists only on POSIX systems: the back-end waits on the
        // connection's descriptor, names its process and host to the window
        // manager and writes from its fault handlers.
        "ui/x11/",
        // So does the Wayland back-end, which also shares memory with the
        // compositor and reads the keymap it sends.
        "ui/wayland/",
        // The accessibility toolkit is loaded at run time, and its D-Bus
        // traffic is served from the X11 back-end's poll.
        "ui/atspi/",
        // cairo draws only on POSIX systems here: a large surface has its
        // pages mapped at once.
        "ui/graphics/cairo/CairoSurface.cpp",
        // Tests and benchmarks that start real programs, mount discs or
        // serve a fake desktop.
        "tests/actions/", "tests/disc/", "tests/e2e/", "tests/launcher-e2e/", "tests/os/", "bench/",
        // Stops and resumes the session bus under the launcher.
        "tests/atspi/"}},
      {"cairo, fontconfig and FreeType headers",
       R"(cairo.*\.h|fontconfig/.+|ft2build\.h|freetype/.+)",
       {"ui/graphics/cairo/",
        // On a screen whose pixels are not laid out as the back buffer's,
        // cairo's Xlib surface converts them on the way to the window.
        "ui/x11/BufferCopier.cpp",
        // The artwork is drawn at build time, and its encoder's test hands it
        // a cairo picture; the benchmark measures against cairo's own text
        // path; the desktop tests save screenshots as PNG; the embedded face's
        // test reads the face as FreeType does.
        "tools/artwork/", "tests/artwork/JpegWriterTest.cpp", "bench/DrawingBenchmark.cpp",
        "tests/e2e/Desktop.cpp", "tests/drawing/EmbeddedFaceTest.cpp"}},
      {"the accessibility toolkit's, GLib's and D-Bus's headers",
       R"(atk/.+|atk-bridge\.h|glib\.h|glib-object\.h|gio/.+|dbus/.+)",
       {"ui/atspi/"}},
      {"the cairo drawing implementation's headers",
       R"(ui/graphics/cairo/.+)",
       {"ui/graphics/cairo/", "ui/x11/BufferCopier.cpp",
        // The error box's picture is drawn with cairo's arcs and strokes,
        // which the drawing interface has no use for elsewhere.
        "ui/x11/ErrorBox.h", "ui/wayland/ErrorBox.h",
        // The headless back-end writes a form's back buffer as PNG.
        "ui/headless/"}},
      {"the GDI drawing implementation's headers",
       R"(ui/graphics/gdi/.+)",
       // The screen readers' view, and its test, take <windows.h> through
       // WindowsApi.h alone.
       {"ui/graphics/gdi/", "ui/win32/", "ui/msaa/", "tests/win32/AccessibleClientTest.cpp"}},
      {"Windows headers",
       R"((windows|windowsx|win[a-z0-9]+|shellapi|shlobj|shlwapi|shobjidl|objbase|ole2|oleacc|commctrl|)"
       R"(commdlg|tlhelp32|psapi|dwmapi|uxtheme|knownfolders)\.h)",
       // The Windows build's benchmarks call the system's components directly
       // to show what of a call's time is theirs.
       {"os/win32/", "ui/win32/", "ui/msaa/", "ui/graphics/gdi/", "encoding/", "tests/win32/",
        "bench/win32/"}},
  };
  return rules;
}

// Which project folders a folder's sources may include: the layers as
// HACKING.md draws them, each using only what lies below it. A source falls
// under the rule of the longest folder that holds it. "ui/*" stands for the
// files directly in ui/ (the widget layer), not its subfolders. Headers named
// without a folder are the source's own folder's; tests, benchmarks and tools
// stand above everything and have no rule.
struct LayerRule {
  std::string_view folder;
  std::string_view layer;  // its name in messages
  std::vector<std::string_view> mayInclude;
};

// Every folder the project's own headers live in starts with one of these.
constexpr std::string_view kProjectFolders[]{"launcher/", "hotspot/", "texts/",   "resources/",
                                             "ui/",       "os/",      "encoding/"};

const std::vector<LayerRule>& Layers() {
  // The widget layer and what it stands on.
  const auto widgets = [](std::initializer_list<std::string_view> more) {
    std::vector<std::string_view> folders{"ui/*",     "ui/controls/", "ui/input/",     "ui/pictures/",
                                          "ui/base/", "ui/display/",  "ui/graphics/*", "ui/jpeg/"};
    folders.insert(folders.end(), more);
    return folders;
  };
  static const std::vector<LayerRule> layers{
      {"ui/base/", "the shared values", {"ui/base/"}},
      {"ui/display/", "the display seam", {"ui/base/", "ui/display/"}},
      {"ui/graphics/", "the drawing seam", {"ui/base/", "ui/graphics/*"}},
      {"ui/graphics/cairo/", "the cairo drawing", {"ui/base/", "ui/graphics/*", "ui/graphics/cairo/"}},
      // The system's imaging component decodes the pictures on Windows.
      {"ui/graphics/gdi/",
       "the GDI drawing",
       {"ui/base/", "ui/graphics/*", "ui/graphics/gdi/", "ui/jpeg/", "encoding/"}},
      {"ui/jpeg/", "the JPEG decoder", {"ui/base/", "ui/graphics/*", "ui/jpeg/"}},
      {"ui/atspi/", "the screen readers' view on Linux", {"ui/base/", "ui/display/", "ui/atspi/"}},
      {"ui/msaa/",
       "the screen readers' view on Windows",
       {"ui/base/", "ui/display/", "ui/graphics/gdi/", "ui/msaa/"}},
      {"ui/x11/",
       "the X11 back-end",
       {"ui/base/", "ui/display/", "ui/graphics/*", "ui/graphics/cairo/", "ui/atspi/", "ui/x11/"}},
      {"ui/wayland/",
       "the Wayland back-end",
       {"ui/base/", "ui/display/", "ui/graphics/*", "ui/graphics/cairo/", "ui/atspi/", "ui/wayland/"}},
      {"ui/headless/",
       "the headless back-end",
       {"ui/base/", "ui/display/", "ui/graphics/*", "ui/graphics/cairo/", "ui/headless/"}},
      {"ui/win32/",
       "the Windows back-end",
       {"ui/base/", "ui/display/", "ui/graphics/*", "ui/graphics/gdi/", "ui/msaa/", "ui/win32/",
        "encoding/"}},
      {"ui/", "the widget layer", widgets({})},
      {"ui/descriptions/", "the window descriptions", widgets({"ui/descriptions/"})},
      {"os/", "the os seam", {"os/*"}},
      {"os/posix/", "the POSIX services", {"os/*", "os/posix/"}},
      {"os/win32/", "the Windows services", {"os/*", "os/win32/", "encoding/"}},
      // UTF-16 for the system's wide calls, shared by both Windows halves.
      {"encoding/", "the text encodings", {"encoding/"}},
      {"resources/", "the resources", {"resources/"}},
      {"texts/", "the texts", {"texts/", "resources/"}},
      {"hotspot/", "the hot spot", widgets({"ui/descriptions/", "hotspot/"})},
      {"launcher/", "the launcher", {"launcher/", "hotspot/", "texts/", "resources/", "ui/", "os/"}},
  };
  return layers;
}

// "ui/*": a file directly in ui/; "ui/x11/": anything under it.
bool InFolder(std::string_view path, std::string_view folder) {
  if (!folder.ends_with('*')) return path.starts_with(folder);
  folder.remove_suffix(1);
  return path.starts_with(folder) && path.find('/', folder.size()) == std::string_view::npos;
}

const LayerRule* LayerOf(std::string_view file) {
  const LayerRule* found = nullptr;
  for (const LayerRule& layer : Layers()) {
    if (file.starts_with(layer.folder) && (!found || layer.folder.size() > found->folder.size())) found = &layer;
  }
  return found;
}

bool IsProjectHeader(std::string_view header) {
  for (std::string_view folder : kProjectFolders)
    if (header.starts_with(folder)) return true;
  return false;
}

// Why `file` may not include the project header `header`; empty when it may.
std::string LayerViolation(std::string_view file, std::string_view header) {
  const LayerRule* layer = LayerOf(file);
  if (!layer || !IsProjectHeader(header)) return {};
  std::string allowed;
  for (std::string_view folder : layer->mayInclude) {
    if (InFolder(header, folder)) return {};
    allowed += (allowed.empty() ? "" : ", ") + std::string(folder);
  }
  return std::string(layer->layer) + " (" + std::string(layer->folder) + ") may include only " + allowed;
}

bool Allowed(const IncludeRule& rule, std::string_view file) {
  for (std::string_view place : rule.allowedIn) {
    if (place.ends_with('/') ? file.starts_with(place) : file == place) return true;
  }
  return false;
}

std::string AllowedList(const IncludeRule& rule) {
  std::string list;
  for (std::string_view place : rule.allowedIn) {
    if (!list.empty()) list += ", ";
    list += place;
  }
  return list;
}

// The folders git ignores at the top (build/, build-*/), any other build tree
// (it holds a CMakeCache.txt), and hidden folders hold no sources of ours.
bool IsSkippedFolder(const std::filesystem::recursive_directory_iterator& it) {
  const std::string name = it->path().filename().string();
  if (it.depth() == 0 && (name == "build" || name.starts_with("build-"))) return true;
  return name.starts_with('.') || std::filesystem::exists(it->path() / "CMakeCache.txt");
}

bool IsSource(const std::filesystem::path& path) {
  const std::string extension = path.extension().string();
  return extension == ".h" || extension == ".hpp" || extension == ".c" || extension == ".cc" ||
         extension == ".cpp";
}

}  // namespace

std::vector<IncludeViolation> CheckSource(std::string_view file, std::string_view text) {
  static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
  static const std::vector<std::regex> patterns = [] {
    std::vector<std::regex> compiled;
    for (const IncludeRule& rule : Rules())
      compiled.emplace_back(std::string(rule.headers), std::regex::icase | std::regex::ECMAScript);
    return compiled;
  }();

  std::vector<IncludeViolation> violations;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::smatch match;
    if (!std::regex_search(line, match, include)) continue;
    const std::string header = match[1];
    const std::size_t before = violations.size();
    for (std::size_t i = 0; i < Rules().size(); ++i) {
      const IncludeRule& rule = Rules()[i];
      if (!std::regex_match(header, patterns[i]) || Allowed(rule, file)) continue;
      violations.push_back({std::string(file), number, header,
                            std::string(rule.what) + " belong only in " + AllowedList(rule)});
    }
    // One finding for each include: the narrower rule above, else the layers'.
    if (violations.size() > before) continue;
    if (std::string layering = LayerViolation(file, header); !layering.empty())
      violations.push_back({std::string(file), number, header, std::move(layering)});
  }
  return violations;
}

std::vector<IncludeViolation> CheckTree(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  std::vector<IncludeViolation> violations;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path& path = it->path();
    if (it->is_directory()) {
      if (IsSkippedFolder(it)) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file() || !IsSource(path)) continue;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string file = path.lexically_relative(root).generic_string();
    for (IncludeViolation& violation : CheckSource(file, text.str()))
      violations.push_back(std::move(violation));
  }
  return violations;
}

std::string Describe(const IncludeViolation& violation) {
  return violation.file + ":" + std::to_string(violation.line) + ": " + violation.header + ": " +
         violation.rule;
}

}  // namespace layering
