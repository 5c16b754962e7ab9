// Whether the desktop opener will find a program for HTML documents, on small
// trees of XDG files; each answer is checked against what the real xdg-open
// does on the same tree.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "os/posix/MimeAssociations.h"
#include "os/posix/ProgramSearch.h"
#include "tests/os/StubSupport.h"

namespace {

namespace fs = std::filesystem;

// The stub for "browser" is installed in every tree, so this entry can be run. text/html stands
// second in its MimeType line, so a lookup that compared only the first type, or the line as a
// whole, would miss it.
constexpr const char* kBrowser =
    "[Desktop Entry]\nType=Application\nExec=browser %u\nMimeType=text/plain;text/html;\n";
constexpr const char* kHiddenBrowser =
    "[Desktop Entry]\nType=Application\nHidden=true\nMimeType=text/html;\n";
// No test installs a program called "absent", so this entry declares the type and still cannot be
// started.
constexpr const char* kBrokenBrowser =
    "[Desktop Entry]\nType=Application\nExec=absent %u\nMimeType=text/html;\n";
// Having no MimeType line, this entry can be reached only through a list or cache that names its
// file. A true answer with it shows that the list was read.
constexpr const char* kEditor = "[Desktop Entry]\nType=Application\nExec=editor %f\n";
constexpr const char* kTextEditor =
    "[Desktop Entry]\nType=Application\nExec=editor %f\nMimeType=text/plain;\n";

struct File {
  const char* path;  // below the tree: config/, home/ (data home), system/ (data dir)
  const char* text;
};

// One row serves both tests: `associated` is the answer expected of our lookup and also of the
// real xdg-open, so a changed row must still hold for both.
struct AssociationCase {
  const char* name;
  std::vector<File> files;
  // Our lookup receives the whole vector, but the real opener is given only the first entry. With
  // more than one name in a row, the two would be asked different questions.
  std::vector<std::string> desktops;
  bool associated;
};

// clang-format off
const AssociationCase kCases[] = {
    {"nothing installed", {}, {}, false},
    {"a desktop file declares the type",
     {{"system/applications/browser.desktop", kBrowser}}, {}, true},
    {"it declares the type but its program is missing",
     {{"system/applications/browser.desktop", kBrokenBrowser}}, {}, false},
    {"a hidden desktop file has no program",
     {{"system/applications/browser.desktop", kHiddenBrowser}}, {}, false},
    {"the user's hidden copy hides the system's file",
     {{"home/applications/browser.desktop", kHiddenBrowser},
      {"system/applications/browser.desktop", kBrowser}}, {}, false},
    {"a removed association is not consulted",
     {{"system/applications/browser.desktop", kBrowser},
      {"config/mimeapps.list", "[Removed Associations]\ntext/html=browser.desktop;\n"}}, {}, true},
    {"an added association is not consulted",
     {{"system/applications/editor.desktop", kEditor},
      {"home/applications/mimeapps.list", "[Added Associations]\ntext/html=editor.desktop;\n"}},
     {}, false},
    {"TryExec is not consulted",
     {{"system/applications/browser.desktop",
       "[Desktop Entry]\nTryExec=absent\nExec=browser %u\nMimeType=text/html;\n"}}, {}, true},
    {"a program for a parent type only",
     {{"system/applications/editor.desktop", kTextEditor}}, {}, false},
    {"a default that is not installed",
     {{"config/mimeapps.list", "[Default Applications]\ntext/html=missing.desktop\n"}}, {}, false},
    {"a default that is installed",
     {{"system/applications/editor.desktop", kEditor},
      {"config/mimeapps.list", "[Default Applications]\ntext/html=editor.desktop;missing.desktop\n"}},
     {}, true},
    {"only the first default of a line counts",
     {{"system/applications/editor.desktop", kEditor},
      {"config/mimeapps.list", "[Default Applications]\ntext/html=missing.desktop;editor.desktop\n"}},
     {}, false},
    {"a default whose program is missing gives way to the next list",
     {{"system/applications/browser.desktop", kBrokenBrowser},
      {"system/applications/editor.desktop", kEditor},
      {"config/mimeapps.list", "[Default Applications]\ntext/html=browser.desktop\n"},
      {"system/applications/mimeapps.list", "[Default Applications]\ntext/html=editor.desktop\n"}},
     {}, true},
    {"a desktop file in a sub-folder is named with a dash",
     {{"system/applications/kde/editor.desktop", kEditor},
      {"config/mimeapps.list", "[Default Applications]\ntext/html=kde-editor.desktop\n"}}, {}, true},
    {"another type's default",
     {{"system/applications/editor.desktop", kEditor},
      {"config/mimeapps.list", "[Default Applications]\ntext/plain=editor.desktop\n"}}, {}, false},
    {"the current desktop's own list",
     {{"system/applications/editor.desktop", kEditor},
      {"config/x-test-mimeapps.list", "[Default Applications]\ntext/html=editor.desktop\n"}},
     {"x-test"}, true},
    {"another desktop's list",
     {{"system/applications/editor.desktop", kEditor},
      {"config/x-test-mimeapps.list", "[Default Applications]\ntext/html=editor.desktop\n"}},
     {"x-other"}, false},
    {"mimeinfo.cache only",
     {{"system/applications/editor.desktop", kEditor},
      {"system/applications/mimeinfo.cache", "[MIME Cache]\ntext/html=editor.desktop;\n"}}, {}, true},
    {"a stale cache entry wins over a declaring file",
     {{"system/applications/browser.desktop", kBrowser},
      {"system/applications/mimeinfo.cache", "[MIME Cache]\ntext/html=gone.desktop;\n"}}, {}, false},
    {"defaults.list",
     {{"system/applications/editor.desktop", kEditor},
      {"system/applications/defaults.list", "[Default Applications]\ntext/html=editor.desktop\n"}},
     {}, true},
    {"the most preferred declaring file is the one run",
     {{"system/applications/a.desktop",
       "[Desktop Entry]\nExec=absent %u\nInitialPreference=9\nMimeType=text/html;\n"},
      {"system/applications/b.desktop", kBrowser}}, {}, false},
};
// clang-format on

// A tree of the case's files, and the folders of it the lookup searches.
class CaseTree {
 public:
  // The folders are filled in here, not in initialisers, because `tree_` is declared after
  // `directories` and does not exist yet while that member is being initialised.
  explicit CaseTree(const AssociationCase& c) {
    for (const File& file : c.files) {
      const fs::path path = tree_.Path() / file.path;
      fs::create_directories(path.parent_path());
      // The stream is a temporary, closed at the end of the statement, so the text is on disk
      // before any lookup reads it.
      std::ofstream(path) << file.text;
    }
    directories.config = {(tree_.Path() / "config").string()};
    // Order matters: home comes before system. The case of the user's hidden copy depends on it,
    // as both folders hold a browser.desktop and the first one found has to decide.
    directories.data = {(tree_.Path() / "home").string(), (tree_.Path() / "system").string()};
    directories.desktops = c.desktops;
    // Both stubs are present whatever the case, so a false answer comes from the tree's files or
    // from an Exec naming "absent", not from a forgotten program.
    stubs::InstallStub(tree_.Path() / "bin/browser");
    stubs::InstallStub(tree_.Path() / "bin/editor");
  }
  const fs::path& Path() const { return tree_.Path(); }
  std::string Bin() const { return (tree_.Path() / "bin").string(); }

  os::XdgDirectories directories;

 private:
  stubs::TemporaryFolder tree_;
};

TEST(MimeAssociations, HtmlHasAProgramWhenTheOpenerWouldStartOne) {
  for (const AssociationCase& c : kCases) {
    const CaseTree tree(c);
    // The search path is the tree's bin folder alone, so programs installed on the host cannot
    // turn an answer true.
    EXPECT_EQ(os::HasAssociatedApplication("text/html", tree.directories, tree.Bin()), c.associated)
        << c.name;
  }
}

// Runs xdg-open on `document` with only the tree's folders and programs and
// the tools its scripts use, none of its other fall-backs; whether it started
// one of the tree's programs.
bool XdgOpenStartsAProgram(const CaseTree& tree, const AssociationCase& c, const fs::path& document) {
  // The script needs ordinary tools, but putting /usr/bin on its path would also offer it the
  // host's browsers. Links to the listed tools in a folder of their own give it the first without
  // the second.
  const fs::path tools = tree.Path() / "tools";
  fs::create_directories(tools);
  for (const char* tool : {"xdg-mime", "sed", "grep", "cut", "which", "awk", "basename", "head", "readlink",
                           "uname", "id", "cat", "dirname", "tr"}) {
    // A tool the host lacks is left out without failing here.
    if (const auto found = os::FindProgram(tool, "/usr/bin:/bin")) {
      fs::create_symlink(*found, tools / tool);
    }
  }
  // The folder is new for each call, so whatever record it holds at the end was written by this
  // run.
  const stubs::TemporaryFolder records;
  // This is the child's entire environment; nothing is inherited from the test process. A variable
  // the opener should see must therefore be added here. The config folder serves as both
  // XDG_CONFIG_HOME and XDG_CONFIG_DIRS, which keeps the host's /etc/xdg out of the search.
  std::vector<std::string> environment{"PATH=" + tools.string() + ":" + tree.Bin(),
                                       "HOME=" + (tree.Path() / "home").string(),
                                       "DISPLAY=:0",
                                       "XDG_CONFIG_HOME=" + tree.directories.config[0],
                                       "XDG_CONFIG_DIRS=" + tree.directories.config[0],
                                       "XDG_DATA_HOME=" + tree.directories.data[0],
                                       "XDG_DATA_DIRS=" + tree.directories.data[1],
                                       "LAUNCHER_STUB_RECORDS=" + records.Path().string()};
  if (!c.desktops.empty()) environment.push_back("XDG_CURRENT_DESKTOP=" + c.desktops[0]);
  std::vector<char*> envp;
  // The pointers lead into the strings held by `environment`, so nothing may be added to that
  // vector after this loop: growing it could move the strings and leave the pointers dangling. The
  // null pointer pushed next marks the end of the array for posix_spawn.
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  std::string opener = "/usr/bin/xdg-open";
  std::string path = document.string();
  char* argv[] = {opener.data(), path.data(), nullptr};
  pid_t child = 0;
  // A failed spawn counts as "no program started", which is also the right answer of the negative
  // cases. That is why the calling test first asserts that xdg-open exists.
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv, envp.data()) != 0) return false;
  int status = 0;
  // The records are read only after the script has ended. Its exit status is not looked at; the
  // verdict rests on whether a stub left a record.
  waitpid(child, &status, 0);
  return !stubs::ReadRecords(records.Path()).empty();
}

TEST(MimeAssociations, TheRealOpenerAgreesOnEveryCase) {
  ASSERT_TRUE(fs::exists("/usr/bin/xdg-open")) << "xdg-utils is not installed";
  for (const AssociationCase& c : kCases) {
    const CaseTree tree(c);
    // The opener tells the type by the contents, as it would a real page.
    const fs::path document = tree.Path() / "Register.HTM";
    std::ofstream(document) << "<!DOCTYPE html>\n<html><head><title>Enregistrement</title>"
                               "</head><body><p>Orvane</p></body></html>\n";
    EXPECT_EQ(XdgOpenStartsAProgram(tree, c, document), c.associated) << c.name;
  }
}

// Each trap aims at a different way of reading. Opening a FIFO for reading waits until a writer
// comes, and none does here; /dev/zero never reaches an end of file. They stand in for the default
// lists, the cache and a desktop file, so every kind of file the lookup reads is covered.
TEST(MimeAssociations, HostileFilesNeitherBlockNorFloodTheLookup) {
  stubs::TemporaryFolder tree;
  const fs::path config = tree.Path() / "config";
  const fs::path applications = tree.Path() / "system/applications";
  fs::create_directories(config);
  fs::create_directories(applications / "loop");
  ASSERT_EQ(mkfifo((config / "mimeapps.list").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", applications / "mimeinfo.cache");
  ASSERT_EQ(mkfifo((applications / "defaults.list").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo((applications / "fifo.desktop").c_str(), 0600), 0);
  // The link leads back to the folder above it, so a walk that followed links without noting where
  // it had been would go on through loop/again/loop/again and so forth.
  fs::create_symlink(applications, applications / "loop/again");
  // The Exec line runs to 131085 characters: 13 for "Exec=browser " and 131072 (1 << 17) for the
  // filler. The browser stub exists, so the false answer below is due to the length and not to a
  // missing program.
  std::ofstream(applications / "long.desktop")
      << "[Desktop Entry]\nExec=browser " << std::string(1 << 17, 'x') << "\nMimeType=text/html;\n";
  stubs::InstallStub(tree.Path() / "bin/browser");

  os::XdgDirectories directories;
  directories.config = {config.string()};
  directories.data = {(tree.Path() / "system").string()};
  // Everything hostile is passed over; the long line leaves the file without a program.
  EXPECT_FALSE(os::HasAssociatedApplication("text/html", directories, (tree.Path() / "bin").string()));
  // The traps stay in place and one good file joins them. The answer must now turn true, which
  // shows that the earlier false did not come from giving up on the whole folder.
  std::ofstream(applications / "browser.desktop") << kBrowser;
  EXPECT_TRUE(os::HasAssociatedApplication("text/html", directories, (tree.Path() / "bin").string()));
}

// How often `folder` is opened for listing while `work` runs.
int ListingsOf(const fs::path& folder, const std::function<void()>& work) {
  // With IN_NONBLOCK, read fails once the queue is empty, and that ends the loop below; a blocking
  // descriptor would wait there for ever.
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  // The watch belongs to the folder itself and not to the name it was given, so opening it through
  // one of the symbolic links is counted as well.
  if (watch < 0 || inotify_add_watch(watch, folder.c_str(), IN_OPEN) < 0) return -1;
  work();
  int listings = 0;
  alignas(inotify_event) char events[4096];
  for (ssize_t length; (length = read(watch, events, sizeof events)) > 0;) {
    for (char* at = events; at < events + length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(at);
      // An event about the watched folder itself carries no name, so its `len` is 0. Opening an
      // entry in it, such as app0.desktop or the sub-folder, gives an event with a name, which is
      // not a listing of `folder`.
      if ((event->mask & IN_ISDIR) && event->len == 0) ++listings;
      // Events vary in size: `len` covers the name and its padding, so adding it to the fixed part
      // lands on the next event in the buffer.
      at += sizeof(inotify_event) + event->len;
    }
  }
  close(watch);
  return listings;
}

// One folder of desktop files under many data-folder names, none for either
// type: the HTML lookup and the plain-text one of a click on "Register" list
// it once between them, and again only once it changes.
TEST(MimeAssociations, AClickListsEachDesktopFileFolderOnce) {
  stubs::TemporaryFolder tree;
  const fs::path applications = tree.Path() / "share/applications";
  fs::create_directories(applications / "sub");
  for (int i = 0; i < 20; ++i)
    std::ofstream(applications / ("app" + std::to_string(i) + ".desktop")) << kEditor;
  os::XdgDirectories directories;
  directories.data = {(tree.Path() / "share").string()};
  // With share itself this makes 21 names for one folder. A lookup that trusted names would list
  // it 21 times, or 42 times for the two types.
  for (int i = 0; i < 20; ++i) {
    const fs::path link = tree.Path() / ("link" + std::to_string(i));
    fs::create_directory_symlink(tree.Path() / "share", link);
    directories.data.push_back(link.string());
  }
  stubs::InstallStub(tree.Path() / "bin/browser");
  stubs::InstallStub(tree.Path() / "bin/editor");
  const std::string bin = (tree.Path() / "bin").string();

  // The index lives outside both measured blocks: it carries what the first lookup learnt to the
  // second, and then into the block after the change.
  os::DesktopFileIndex index;
  EXPECT_EQ(ListingsOf(applications, [&] {
              EXPECT_FALSE(os::HasAssociatedApplication("text/html", directories, bin, index));
              EXPECT_FALSE(os::HasAssociatedApplication("text/plain", directories, bin, index));
            }),
            1);
  // The new file goes into the existing sub-folder, so the entries of `applications` itself do not
  // change. An index that checked only the top folder would keep its old answer. kBrowser declares
  // both types, so both lookups must turn true.
  std::ofstream(applications / "sub/browser.desktop") << kBrowser;
  EXPECT_EQ(ListingsOf(applications, [&] {
              EXPECT_TRUE(os::HasAssociatedApplication("text/html", directories, bin, index));
              EXPECT_TRUE(os::HasAssociatedApplication("text/plain", directories, bin, index));
            }),
            1);
}

// The last path has its dot in a folder name, which must not count as the document's extension. An
// empty string means that no type is known.
TEST(MimeAssociations, DocumentTypeComesFromTheExtensionWhateverItsCase) {
  EXPECT_EQ(os::MimeTypeOfDocument("/media/cd/Register.HTM"), "text/html");
  EXPECT_EQ(os::MimeTypeOfDocument("/media/cd/index.html"), "text/html");
  EXPECT_EQ(os::MimeTypeOfDocument("/media/cd/Register.TXT"), "text/plain");
  EXPECT_EQ(os::MimeTypeOfDocument("/media/cd/Setup.exe"), "");
  EXPECT_EQ(os::MimeTypeOfDocument("/media/cd.htm/Register"), "");
}

TEST(MimeAssociations, DirectoriesFollowTheEnvironmentEachOnce) {
  const stubs::ScopedVariable home("HOME", "/home/me");
  // An empty XDG_CONFIG_HOME counts as unset, so the expected folder is built from HOME:
  // /home/me/.config.
  const stubs::ScopedVariable configHome("XDG_CONFIG_HOME", "");
  // Of the four entries two remain: "relative" is dropped for not being absolute, and "/etc/a/"
  // for being "/etc/a" again with a trailing slash.
  const stubs::ScopedVariable configDirs("XDG_CONFIG_DIRS", "/etc/a:relative:/etc/b:/etc/a/");
  const stubs::ScopedVariable dataHome("XDG_DATA_HOME", "/data/home");
  const stubs::ScopedVariable dataDirs("XDG_DATA_DIRS", nullptr);
  const stubs::ScopedVariable desktop("XDG_CURRENT_DESKTOP", "XFCE:GNOME");
  const os::XdgDirectories directories = os::XdgDirectories::FromEnvironment();
  EXPECT_EQ(directories.config, (std::vector<std::string>{"/home/me/.config", "/etc/a", "/etc/b"}));
  EXPECT_EQ(directories.data, (std::vector<std::string>{"/data/home", "/usr/local/share/", "/usr/share/"}));
  EXPECT_EQ(directories.desktops, (std::vector<std::string>{"xfce", "gnome"}));

  // The first spelling wins: "/usr/share/" repeats "/usr/share", and "/data/home" is already there
  // from XDG_DATA_HOME, which comes ahead of this list.
  const stubs::ScopedVariable many("XDG_DATA_DIRS", "/usr/share:/usr/share/:/data/home:/opt/x");
  EXPECT_EQ(os::XdgDirectories::FromEnvironment().data,
            (std::vector<std::string>{"/data/home", "/usr/share", "/opt/x"}));

  // One folder under other names: a link to it, a path through a link.
  stubs::TemporaryFolder tree;
  fs::create_directories(tree.Path() / "share");
  fs::create_directory_symlink(tree.Path() / "share", tree.Path() / "link");
  fs::create_directory_symlink(tree.Path(), tree.Path() / "up");
  const std::string share = (tree.Path() / "share").string();
  // The first three entries all lead to the same share folder, so only the first stays, spelt as
  // it was given. Comparing the strings alone would keep all three.
  const stubs::ScopedVariable linked(
      "XDG_DATA_DIRS", (share + ":" + (tree.Path() / "link").string() + ":" + (tree.Path() / "up/share/").string() +
                        ":/opt/x")
                           .c_str());
  EXPECT_EQ(os::XdgDirectories::FromEnvironment().data, (std::vector<std::string>{"/data/home", share, "/opt/x"}));
}

}  // namespace
