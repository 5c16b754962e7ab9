// The launch actions starting real programs from a temporary disc tree, with
// stub installers, a stub desktop opener and stub file managers that record
// what they were given.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "launcher/LaunchActions.h"
#include "os/InOutError.h"
#include "os/posix/PosixOsServices.h"
#include "tests/actions/BareWindow.h"
#include "tests/os/StubSupport.h"

namespace {

namespace fs = std::filesystem;
using launcher::TPROForm;
using launcher::testing::BareWindow;

// The real services, except that the launcher's file is the disc's and the
// disc's folder stands in for its mount point, which a test cannot mount.
class DiscServices : public os::PosixOsServices {
 public:
  // Keeps its own copy of the path, so services made before a later MakeDisc still point to the
  // earlier disc.
  explicit DiscServices(fs::path disc) : disc_(std::move(disc)) {}
  // The file itself need not exist: the tests that use this class rely on its folder alone.
  os::Result<std::string> OwnPath() override { return (disc_ / "Install").string(); }
  os::Result<std::string> MountPointOf(const std::string&) override { return disc_.string(); }

 private:
  fs::path disc_;
};

// Each test gets a temporary disc and an environment in which the search path and the XDG folders
// lie inside root_, so the programs and associations of the machine do not decide the outcome. The
// tests change the process's current directory, which is why it is saved and restored.
class LaunchFromDiscTest : public testing::Test {
 protected:
  void SetUp() override {
    // Saved before anything can change it, for the installer clicks leave the process in a folder
    // of the temporary disc.
    previousFolder_ = fs::current_path();
    stubs::RecordStubsInto(records_.Path());
    MakeDisc("ORVANE");
    // An XDG tree with a text editor and no browser.
    const fs::path editor = root_.Path() / "data/applications/editor.desktop";
    // A file stream does not create folders. Without this the entry would silently not be written,
    // and InstallBrowser, which writes into the same folder, depends on it too.
    fs::create_directories(editor.parent_path());
    std::ofstream(editor) << "[Desktop Entry]\nType=Application\nExec=editor %f\n"
                             "MimeType=text/plain;\n";
    stubs::InstallStub(root_.Path() / "bin/editor");
  }
  void TearDown() override {
    // Runs before the members are destroyed, so the process has left the temporary tree by the
    // time root_ goes.
    fs::current_path(previousFolder_);
    unsetenv("LAUNCHER_STUB_RECORDS");
  }

  // Also called again by a test that needs another label: disc_ then names the new tree, and the
  // earlier one stays beside it. The launcher's own file, Install, is not made here.
  void MakeDisc(const std::string& label) {
    disc_ = root_.Path() / label;
    for (const char* installer : {"INSTALL/Setup.exe", "Trovel/trovel.exe", "Ferrox5/Ferrox/Setup.exe",
                                  "RDebug/Setup.exe", "ISXPRESS/Setupex.exe"}) {
      stubs::InstallStub(disc_ / installer);
    }
    std::ofstream(disc_ / "Register.HTM") << "<html></html>\n";
    std::ofstream(disc_ / "Register.TXT") << "Register\n";
  }

  // Adds a program for HTML beside the editor. Left out of SetUp because several tests depend on
  // HTML having none.
  void InstallBrowser() {
    std::ofstream(root_.Path() / "data/applications/browser.desktop")
        << "[Desktop Entry]\nType=Application\nExec=browser %u\nMimeType=text/html;\n";
    stubs::InstallStub(root_.Path() / "bin/browser");
  }

  // The message of the error that `click` raises; empty without one.
  static std::string ErrorOf(const std::function<void()>& click) {
    // An error with an empty message would look like no error. Exceptions that do not derive from
    // std::exception pass through to the test.
    try {
      click();
    } catch (const std::exception& error) {
      return error.what();
    }
    return {};
  }

  // The started programs write their records on their own time, so a test first waits for the
  // records of one step and clears them afterwards; a late one would be counted in the next step.
  void ClearRecords() {
    for (const fs::directory_entry& old : fs::directory_iterator(records_.Path())) fs::remove(old);
  }
  // The tests assert the size before they index the result, so a record that did not come ends the
  // test instead of being read past the end.
  std::vector<stubs::StubRecord> Records(std::size_t count) {
    return stubs::WaitForRecords(records_.Path(), count);
  }
  // Waits a little for records that must not come.
  std::vector<stubs::StubRecord> NoRecords() {
    // Asks for one record with a limit of 300 milliseconds, since the absence of a program can
    // only be judged by waiting. It returns what it found, so the caller expects an empty list.
    return stubs::WaitForRecords(records_.Path(), 1, std::chrono::milliseconds(300));
  }

  const texts::LaunchTexts texts_;
  stubs::TemporaryFolder root_;
  stubs::TemporaryFolder records_;
  fs::path disc_;
  fs::path previousFolder_;
  // Members are initialised in the order of declaration, so root_ has to stay above this line, and
  // this line above path_, which takes its characters.
  const std::string bin_ = (root_.Path() / "bin").string();
  const stubs::ScopedVariable path_{"PATH", bin_.c_str()};
  // The pointers in these four initialisers come from temporary paths that are gone once each is
  // done, so ScopedVariable has to use the value within its constructor. SetUp makes no config
  // folder, so no default application is set there.
  const stubs::ScopedVariable configHome_{"XDG_CONFIG_HOME", (root_.Path() / "config").c_str()};
  const stubs::ScopedVariable configDirs_{"XDG_CONFIG_DIRS", (root_.Path() / "config").c_str()};
  const stubs::ScopedVariable dataHome_{"XDG_DATA_HOME", (root_.Path() / "data").c_str()};
  const stubs::ScopedVariable dataDirs_{"XDG_DATA_DIRS", (root_.Path() / "data").c_str()};
};

TEST_F(LaunchFromDiscTest, EachInstallerStartsInItsFolderWhichStaysCurrent) {
  struct Case {
    void (TPROForm::*click)(ui::TObject*);
    const char* folder;
    const char* program;
  };
  // Two different clicks lead to the same Ferrox installer, so both are listed. Ferrox5/Ferrox is
  // also the one folder two levels deep.
  const Case cases[] = {
      {&TPROForm::OrvaneInstallClick, "INSTALL", "Setup.exe"},
      {&TPROForm::TrovelInstallClick, "Trovel", "trovel.exe"},
      {&TPROForm::NTFerroxClick, "Ferrox5/Ferrox", "Setup.exe"},
      {&TPROForm::LocalFerroxClick, "Ferrox5/Ferrox", "Setup.exe"},
      {&TPROForm::RDBugInstallClick, "RDebug", "Setup.exe"},
      {&TPROForm::ISXInstallClick, "ISXPRESS", "Setupex.exe"},
  };
  DiscServices services(disc_);
  BareWindow window(services);
  for (const Case& c : cases) {
    // Leaves the record of this click alone in the folder, so records[0] cannot be the previous
    // installer's.
    ClearRecords();
    ((*window).*c.click)(&*window);
    // This is the directory of the test process itself, changed by the action; the record below
    // shows that the installer was started in the same one.
    EXPECT_EQ(fs::current_path(), disc_ / c.folder);
    const auto records = Records(1);
    ASSERT_EQ(records.size(), 1u) << c.folder;
    EXPECT_EQ(records[0].program, c.program);
    // The arguments include the program's own name as the first one. With no command line given,
    // it is the full path and nothing follows.
    EXPECT_EQ(records[0].arguments, std::vector<std::string>{(disc_ / c.folder / c.program).string()});
    EXPECT_EQ(records[0].workingDirectory, (disc_ / c.folder).string());
  }
}

TEST_F(LaunchFromDiscTest, AMissingFolderIsReportedAndTheCurrentDirectoryKept) {
  fs::remove_all(disc_ / "RDebug");
  // A known starting folder, so that the check below can tell that the failed action left it
  // alone.
  fs::current_path(root_.Path());
  DiscServices services(disc_);
  try {
    BareWindow(services)->RDBugInstallClick(nullptr);
    ADD_FAILURE() << "no error";
  } catch (const os::EInOutError& error) {
    EXPECT_STREQ(error.what(), "Fichier introuvable");
  }
  EXPECT_EQ(fs::current_path(), root_.Path());
  EXPECT_TRUE(NoRecords().empty());
}

TEST_F(LaunchFromDiscTest, AProgramThatCannotStartIsReportedAndItsFolderStaysCurrent) {
  const fs::path program = disc_ / "ISXPRESS/Setupex.exe";
  // The lambdas in the table capture nothing, which is what lets them convert to this plain
  // function pointer.
  struct Case {
    const char* name;
    void (*spoil)(const fs::path&);
    const char* message;
  };
  const Case cases[] = {
      {"missing", [](const fs::path& p) { fs::remove(p); }, "Fichier introuvable"},
      {"without the right to run",
       [](const fs::path& p) { fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write); },
       "Accès au fichier refusé. Ce fichier n'a pas le droit d'être exécuté"},
      {"a folder",
       [](const fs::path& p) {
         fs::remove(p);
         fs::create_directory(p);
       },
       "Accès au fichier refusé. Ce fichier n'est pas un programme"},
      {"not a program",
       [](const fs::path& p) {
         fs::remove(p);
         std::ofstream(p) << "not a program\n";
         // The file gets the right to run, so the refusal comes from its content and not from its
         // permissions, as it does in the second case.
         fs::permissions(p, fs::perms::owner_all);
       },
       "Erreur E/S 193. Ce fichier n'est pas un programme"},
  };
  DiscServices services(disc_);
  for (const Case& c : cases) {
    // Undoes the previous case, which may have left nothing, a file or a folder at this path;
    // remove_all accepts all three.
    fs::remove_all(program);
    stubs::InstallStub(program);
    c.spoil(program);
    // The previous case left ISXPRESS current, so without this the check below would hold even if
    // the folder were not entered.
    fs::current_path(root_.Path());
    EXPECT_EQ(ErrorOf([&] { BareWindow(services)->ISXInstallClick(nullptr); }), c.message) << c.name;
    EXPECT_EQ(fs::current_path(), disc_ / "ISXPRESS") << c.name;
  }
  // One wait after the loop covers all four cases, as none of them may start anything.
  EXPECT_TRUE(NoRecords().empty());
}

TEST_F(LaunchFromDiscTest, ADiscMountedWithoutTheRightToRunProgramsIsSaidSo) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a file system without exec rights needs root";
  const fs::path mountPoint = root_.Path() / "noexec";
  fs::create_directory(mountPoint);
  if (mount("tmpfs", mountPoint.c_str(), "tmpfs", MS_NOEXEC, nullptr) != 0) {
    GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
  }
  // Has to come after the mount, which hides whatever the folder held before. The stub itself may
  // run, so the refusal can come from the mount alone.
  stubs::InstallStub(mountPoint / "INSTALL/Setup.exe");
  DiscServices services(mountPoint);
  EXPECT_EQ(ErrorOf([&] { BareWindow(services)->OrvaneInstallClick(nullptr); }),
            "Accès au fichier refusé. Le disque est monté sans le droit d'exécuter des programmes");
  // The click left the process inside the mounted tree, so it steps out before the unmount.
  // MNT_DETACH takes the mount out of the tree at once, even if something still uses it.
  fs::current_path(root_.Path());
  umount2(mountPoint.c_str(), MNT_DETACH);
}

TEST_F(LaunchFromDiscTest, AWindowsInstallerStartsThroughWineOrIsExplainedWithoutANumber) {
  // The headers that make a Windows program, as the publishers' installers have.
  const fs::path program = disc_ / "RDebug/Setup.exe";
  // The smallest headers that serve: 64 bytes that begin with "MZ", where the field at 0x3C holds
  // the offset of the next header. That offset is 0x40, just past these bytes, so the "PE" mark
  // written after them lies where it points.
  std::string headers(0x40, '\0');
  headers.replace(0, 2, "MZ");
  headers[0x3C] = 0x40;
  fs::remove(program);
  // The length 4 is given because the text would otherwise end at its first zero byte. The new
  // file has no right to run, which starting it through Wine does not require.
  std::ofstream(program, std::ios::binary) << headers << std::string("PE\0\0", 4);
  DiscServices services(disc_);
  {
    // A search path without Wine.
    const stubs::ScopedVariable path("PATH", (disc_ / "RDebug").c_str());
    // The search path is the installer's own folder, which holds no wine. The variable is scoped
    // to this block, so the earlier path is back before the second half sets its own.
    EXPECT_EQ(
        ErrorOf([&] { BareWindow(services)->RDBugInstallClick(nullptr); }),
        "Ce programme d'installation est un programme Windows. Installez Wine pour le lancer sous Linux, "
        "ou utilisez ce disque sous Windows");
  }
  stubs::InstallStub(root_.Path() / "bin/wine");
  const stubs::ScopedVariable path("PATH", (root_.Path() / "bin").c_str());
  fs::current_path(root_.Path());
  EXPECT_EQ(ErrorOf([&] { BareWindow(services)->RDBugInstallClick(nullptr); }), "");
  const auto records = Records(1);
  ASSERT_EQ(records.size(), 1u);
  // Wine is called by name with the installer's full path as its argument, and it runs in the
  // installer's folder like a program started directly.
  EXPECT_EQ(records[0].arguments, (std::vector<std::string>{"wine", program.string()}));
  EXPECT_EQ(records[0].workingDirectory, (disc_ / "RDebug").string());
}

TEST_F(LaunchFromDiscTest, ADiscWhoseNamesCameOutInLowerCaseWorksAsWritten) {
  const fs::path lower = root_.Path() / "lower";
  for (const char* installer : {"install/setup.exe", "ferrox5/ferrox/setup.exe"}) {
    stubs::InstallStub(lower / installer);
  }
  std::ofstream(lower / "register.txt") << "Register\n";
  stubs::InstallStub(root_.Path() / "bin/xdg-open");
  DiscServices services(lower);

  // The handler asks for Ferrox5/Ferrox/Setup.exe. Both folders and the file are found under their
  // lower-case names, and the arguments show the names as they are on the disc.
  BareWindow(services)->NTFerroxClick(nullptr);
  auto records = Records(1);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].arguments, std::vector<std::string>{(lower / "ferrox5/ferrox/setup.exe").string()});
  EXPECT_EQ(records[0].workingDirectory, (lower / "ferrox5/ferrox").string());

  // No HTML document at all: nothing is opened, and the text document is not tried.
  ClearRecords();
  // There is no program for HTML here either, so the missing document counts before the missing
  // program: otherwise the existing register.txt would have been opened.
  launcher::OpenRegistration(services, texts_, 0);
  EXPECT_TRUE(NoRecords().empty());
  // With one, the text document is found in its letter case.
  std::ofstream(lower / "register.htm") << "<html></html>\n";
  // Now the HTML document exists but has no program, which is the case that leads to the text
  // document.
  launcher::OpenRegistration(services, texts_, 0);
  records = Records(1);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].arguments, (std::vector<std::string>{"xdg-open", (lower / "register.txt").string()}));
}

TEST_F(LaunchFromDiscTest, ClickingTwiceStartsTwoInstances) {
  DiscServices services(disc_);
  BareWindow window(services);
  // The sender is null here, where other tests pass the window; the handler works the same with
  // both.
  window->OrvaneInstallClick(nullptr);
  window->OrvaneInstallClick(nullptr);
  EXPECT_EQ(Records(2).size(), 2u);
}

// Labels that a shell would split, unquote, run or choke on. Each must reach
// the opener as one argument, byte for byte, and run nothing else.
TEST_F(LaunchFromDiscTest, TheDriveReachesTheOpenerUnchangedWhateverItsName) {
  stubs::InstallStub(root_.Path() / "bin/xdg-open");
  fs::current_path(root_.Path());
  // The names include spaces, quotes, a line break, a byte that is not valid UTF-8 and a leading
  // dash. The two with "touch X" would leave a file X in the current directory if a shell ran
  // them.
  const std::string labels[] = {"ORVANE CD",   "it's \"quoted\"", "a;b",           "$(touch X)",
                                "line\nbreak", "caf\xe9",         "`touch X` & |", "-rf"};
  for (const std::string& label : labels) {
    ClearRecords();
    // Comes before the services are made, because they copy disc_ when constructed.
    MakeDisc(label);
    DiscServices services(disc_);
    launcher::BrowseCD(services, texts_);
    const auto records = Records(1);
    ASSERT_EQ(records.size(), 1u) << label;
    EXPECT_EQ(records[0].program, "xdg-open");
    EXPECT_EQ(records[0].arguments, (std::vector<std::string>{"xdg-open", disc_.string()})) << label;
  }
  // Whatever ran would have run here.
  EXPECT_FALSE(fs::exists(root_.Path() / "X"));
}

TEST_F(LaunchFromDiscTest, WithoutTheOpenerTheFirstFileManagerOnThePathBrowses) {
  // The search tries pcmanfm, then thunar, and nemo last. The first is absent, so thunar is taken,
  // and the single record shows that nemo was not started as well.
  stubs::InstallStub(root_.Path() / "bin/thunar");
  stubs::InstallStub(root_.Path() / "bin/nemo");
  DiscServices services(disc_);
  launcher::BrowseCD(services, texts_);
  const auto records = Records(1);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].arguments, (std::vector<std::string>{"thunar", disc_.string()}));
}

TEST_F(LaunchFromDiscTest, RegistrationOpensTheTextDocumentOnlyWithoutAnHtmlProgram) {
  stubs::InstallStub(root_.Path() / "bin/xdg-open");
  DiscServices services(disc_);
  // The one association is the editor's for plain text, so the HTML document has no program and
  // the text one is opened. The opener receives the document; the editor itself is not started.
  launcher::OpenRegistration(services, texts_, 0);
  auto records = Records(1);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].arguments, (std::vector<std::string>{"xdg-open", (disc_ / "Register.TXT").string()}));

  ClearRecords();
  // The services object stays the same, so the second click passes only if the associations are
  // looked up again at each opening.
  InstallBrowser();
  launcher::OpenRegistration(services, texts_, 0);
  records = Records(1);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].arguments, (std::vector<std::string>{"xdg-open", (disc_ / "Register.HTM").string()}));

  // With a program for HTML but no HTML document, the text one is not tried.
  ClearRecords();
  fs::remove(disc_ / "Register.HTM");
  launcher::OpenRegistration(services, texts_, 0);
  EXPECT_TRUE(NoRecords().empty());
}

TEST_F(LaunchFromDiscTest, RegistrationWithoutAProgramForEitherDocumentIsSaidSo) {
  stubs::InstallStub(root_.Path() / "bin/xdg-open");
  // The editor's desktop entry remains, but its program is gone from the search path, so the entry
  // no longer counts. The opener is present and still must not be run.
  fs::remove(root_.Path() / "bin/editor");
  DiscServices services(disc_);
  EXPECT_EQ(ErrorOf([&] { launcher::OpenRegistration(services, texts_, 0); }),
            "Aucun programme n'est installé pour ouvrir le document d'enregistrement");
  EXPECT_TRUE(NoRecords().empty());
}

TEST_F(LaunchFromDiscTest, BrowsingWithoutAnyFileManagerIsSaidSo) {
  // The search path holds nothing but the editor, so the opener and all the file managers are
  // missing.
  DiscServices services(disc_);
  EXPECT_EQ(ErrorOf([&] { launcher::BrowseCD(services, texts_); }),
            "Aucun gestionnaire de fichiers n'est installé pour parcourir le CD");
}

// The launcher's own file in the tree: its path comes from the system.
TEST_F(LaunchFromDiscTest, TheRealOwnPathLeadsToTheDiscFolders) {
  // A copy, so that the system reports a path inside the disc as the program's own. The macro
  // holds the path of the built probe.
  fs::copy_file(LAUNCHER_ACTION_PROBE, disc_ / "Install");
  stubs::InstallStub(root_.Path() / "bin/xdg-open");

  // The probe runs as a process of its own, so the directory it prints is its own and the test's
  // stays as it was.
  EXPECT_EQ(stubs::OutputOf({(disc_ / "Install").string(), "install"}),
            "cwd " + (disc_ / "INSTALL").string() + "\n");
  auto records = Records(1);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].workingDirectory, (disc_ / "INSTALL").string());

  ClearRecords();
  stubs::OutputOf({(disc_ / "Install").string(), "browse"});
  records = Records(1);
  ASSERT_EQ(records.size(), 1u);
  // Nothing is mounted at the disc's folder here, so the expected folder is asked of the real
  // services: it is the mount point of whatever file system holds the temporary tree.
  const std::string mountPoint = os::PosixOsServices().MountPointOf((disc_ / "Install").string()).Value();
  EXPECT_EQ(records[0].arguments, (std::vector<std::string>{"xdg-open", mountPoint}));

  // Removed last, as the first run needs it. The probe catches the error and prints it, so the
  // message arrives as its output.
  fs::remove_all(disc_ / "INSTALL");
  EXPECT_EQ(stubs::OutputOf({(disc_ / "Install").string(), "install"}), "error Fichier introuvable\n");
}

}  // namespace
