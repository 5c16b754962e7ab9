// Whether the desktop has a program for HTML documents, by the XDG rules,
// checked on small trees of mimeapps.list and desktop files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "os/MimeAssociations.h"
#include "tests/os/StubSupport.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kBrowser =
    "[Desktop Entry]\nType=Application\nExec=browser %u\nMimeType=text/plain;text/html;\n";
constexpr const char* kHiddenBrowser =
    "[Desktop Entry]\nType=Application\nHidden=true\nMimeType=text/html;\n";
constexpr const char* kEditor = "[Desktop Entry]\nType=Application\nExec=editor %f\n";

struct File {
  const char* path;  // below the tree: config/, home/ (data home), system/ (data dir)
  const char* text;
};

struct AssociationCase {
  const char* name;
  std::vector<File> files;
  std::vector<std::string> desktops;
  bool associated;
};

TEST(MimeAssociations, HtmlHasAProgramOnlyUnderTheXdgRules) {
  const AssociationCase cases[] = {
      {"nothing installed", {}, {}, false},
      {"a desktop file declares the type",
       {{"system/applications/browser.desktop", kBrowser}},
       {},
       true},
      {"a hidden desktop file counts as deleted",
       {{"system/applications/browser.desktop", kHiddenBrowser}},
       {},
       false},
      {"the user's hidden copy hides the system's file",
       {{"home/applications/browser.desktop", kHiddenBrowser},
        {"system/applications/browser.desktop", kBrowser}},
       {},
       false},
      {"a removed association",
       {{"system/applications/browser.desktop", kBrowser},
        {"config/mimeapps.list", "[Removed Associations]\ntext/html=browser.desktop;\n"}},
       {},
       false},
      {"a default that is not installed",
       {{"config/mimeapps.list", "[Default Applications]\ntext/html=missing.desktop\n"}},
       {},
       false},
      {"a default that is installed",
       {{"system/applications/editor.desktop", kEditor},
        {"config/mimeapps.list",
         "[Default Applications]\ntext/html=missing.desktop;editor.desktop\n"}},
       {},
       true},
      {"an added association",
       {{"system/applications/editor.desktop", kEditor},
        {"home/applications/mimeapps.list", "[Added Associations]\ntext/html=editor.desktop;\n"}},
       {},
       true},
      {"a desktop file in a sub-folder is named with a dash",
       {{"system/applications/kde/editor.desktop", kEditor},
        {"config/mimeapps.list", "[Default Applications]\ntext/html=kde-editor.desktop\n"}},
       {},
       true},
      {"another type's default",
       {{"system/applications/editor.desktop", kEditor},
        {"config/mimeapps.list", "[Default Applications]\ntext/plain=editor.desktop\n"}},
       {},
       false},
      {"the current desktop's own list",
       {{"system/applications/editor.desktop", kEditor},
        {"config/xfce-mimeapps.list", "[Default Applications]\ntext/html=editor.desktop\n"}},
       {"xfce"},
       true},
      {"another desktop's list",
       {{"system/applications/editor.desktop", kEditor},
        {"config/xfce-mimeapps.list", "[Default Applications]\ntext/html=editor.desktop\n"}},
       {"gnome"},
       false},
  };
  for (const AssociationCase& c : cases) {
    stubs::TemporaryFolder tree;
    for (const File& file : c.files) {
      const fs::path path = tree.Path() / file.path;
      fs::create_directories(path.parent_path());
      std::ofstream(path) << file.text;
    }
    os::XdgDirectories directories;
    directories.config = {(tree.Path() / "config").string()};
    directories.data = {(tree.Path() / "home").string(), (tree.Path() / "system").string()};
    directories.desktops = c.desktops;
    EXPECT_EQ(os::HasAssociatedApplication("text/html", directories), c.associated) << c.name;
  }
}

TEST(MimeAssociations, DocumentTypeComesFromTheExtensionWhateverItsCase) {
  EXPECT_EQ(os::MimeTypeOfDocument("/media/cd/Register.HTM"), "text/html");
  EXPECT_EQ(os::MimeTypeOfDocument("/media/cd/index.html"), "text/html");
  EXPECT_EQ(os::MimeTypeOfDocument("/media/cd/Register.TXT"), "text/plain");
  EXPECT_EQ(os::MimeTypeOfDocument("/media/cd/Setup.exe"), "");
  EXPECT_EQ(os::MimeTypeOfDocument("/media/cd.htm/Register"), "");
}

TEST(MimeAssociations, DirectoriesFollowTheEnvironmentAndItsDefaults) {
  const stubs::ScopedVariable home("HOME", "/home/me");
  const stubs::ScopedVariable configHome("XDG_CONFIG_HOME", "");
  const stubs::ScopedVariable configDirs("XDG_CONFIG_DIRS", "/etc/a:relative:/etc/b");
  const stubs::ScopedVariable dataHome("XDG_DATA_HOME", "/data/home");
  const stubs::ScopedVariable dataDirs("XDG_DATA_DIRS", nullptr);
  const stubs::ScopedVariable desktop("XDG_CURRENT_DESKTOP", "XFCE:GNOME");
  const os::XdgDirectories directories = os::XdgDirectories::FromEnvironment();
  EXPECT_EQ(directories.config, (std::vector<std::string>{"/home/me/.config", "/etc/a", "/etc/b"}));
  EXPECT_EQ(directories.data,
            (std::vector<std::string>{"/data/home", "/usr/local/share", "/usr/share"}));
  EXPECT_EQ(directories.desktops, (std::vector<std::string>{"xfce", "gnome"}));
}

}  // namespace
