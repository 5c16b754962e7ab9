// The Linux services against the real system: the own path, the mount table,
// commands found on the search path and documents opened by type.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "os/posix/PosixOsServices.h"
#include "tests/os/StubSupport.h"

namespace {

namespace fs = std::filesystem;

TEST(PosixOsServices, OwnPathIsTheRunningFileAndADeletedOneIsAnError) {
  stubs::TemporaryFolder folder;
  const fs::path probe = folder.Path() / "Install";
  fs::copy_file(LAUNCHER_OWN_PATH_PROBE, probe);

  const std::string output = stubs::OutputOf({probe.string()});
  EXPECT_NE(output.find("path " + probe.string() + "\n"), std::string::npos) << output;
  EXPECT_NE(output.find("\nmount /"), std::string::npos) << output;

  const std::string message =
      "error system error 2: " + probe.string() + " (deleted)\n";
  EXPECT_EQ(stubs::OutputOf({probe.string(), "--delete-self"}), message);
  // A file that happens to bear the deleted file's name is not taken for it.
  fs::copy_file(LAUNCHER_OWN_PATH_PROBE, probe);
  EXPECT_EQ(stubs::OutputOf({probe.string(), "--decoy"}), message);
}

TEST(PosixOsServices, OwnPathHoldsUnderValgrind) {
  // valgrind emulates the own-file link for the program it runs, but a stat
  // of that link would see valgrind's own tool.
  const fs::path valgrind = "/usr/bin/valgrind";
  if (!fs::exists(valgrind)) GTEST_SKIP() << "valgrind is not installed";
  if (LAUNCHER_SANITIZED) GTEST_SKIP() << "valgrind cannot run a program built with AddressSanitizer";
  stubs::TemporaryFolder folder;
  const fs::path probe = folder.Path() / "Install";
  fs::copy_file(LAUNCHER_OWN_PATH_PROBE, probe);
  const std::string output = stubs::OutputOf({valgrind.string(), "-q", "--error-exitcode=3", probe.string()});
  EXPECT_NE(output.find("path " + probe.string() + "\n"), std::string::npos) << output;
}

// /proc is a mount of its own inside "/", so the first answer shows that the nearer mount point
// wins over the root.
TEST(PosixOsServices, MountPointComesFromTheRealMountTable) {
  os::PosixOsServices services;
  EXPECT_EQ(services.MountPointOf("/proc/self/status").Value(), "/proc");
  EXPECT_EQ(services.MountPointOf("/").Value(), "/");
}

TEST(PosixOsServices, ChangingFolderReportsTheSystemErrorAndKeepsTheCurrentOne) {
  stubs::TemporaryFolder folder;
  const fs::path previous = fs::current_path();
  os::PosixOsServices services;
  const os::Result<void> missing = services.SetCurrentDirectory((folder.Path() / "missing").string());
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.Error().code, os::kFileNotFound);
  EXPECT_EQ(fs::current_path(), previous);
  EXPECT_TRUE(services.SetCurrentDirectory(folder.Path().string()));
  EXPECT_EQ(fs::current_path(), folder.Path());
  // The current folder belongs to the whole process, so it is put back for the tests that follow.
  fs::current_path(previous);
}

// Each test starts with a stub under the name xdg-open and no desktop file, so HTML has no program
// until InstallBrowser is called. The XDG variables point into the tree, which keeps the host's
// associations out, while PATH is left for each test to set.
class CommandTest : public testing::Test {
 protected:
  void SetUp() override {
    stubs::RecordStubsInto(records_.Path());
    stubs::InstallStub(tree_.Path() / "bin/xdg-open");
    std::ofstream(tree_.Path() / "Register.HTM") << "<html></html>\n";
    std::ofstream(tree_.Path() / "Setup.exe") << "not a program\n";
    // The file may be executed but holds plain text with no "#!" line, so starting it fails on its
    // format and not on its permissions.
    fs::permissions(tree_.Path() / "Setup.exe", fs::perms::owner_all);
  }
  void TearDown() override { unsetenv("LAUNCHER_STUB_RECORDS"); }

  // An XDG tree in which a browser is installed for HTML, or none is.
  void InstallBrowser() {
    // This lies under the folder that the fixture gives as XDG_DATA_HOME and XDG_DATA_DIRS, so
    // lookups made after this call can find it.
    const fs::path desktop = tree_.Path() / "data/applications/browser.desktop";
    fs::create_directories(desktop.parent_path());
    std::ofstream(desktop) << "[Desktop Entry]\nType=Application\nExec=browser %u\n"
                              "MimeType=text/html;\n";
    stubs::InstallStub(tree_.Path() / "bin/browser");
  }

  // The error code of a failed call; 0 when it succeeded.
  static int CodeOf(const os::Result<void>& result) { return result ? 0 : result.Error().code; }

  // Keep this ahead of the members below: members are initialised in the order they are declared,
  // and `bin_` and the four variables take their paths from it.
  stubs::TemporaryFolder tree_;
  stubs::TemporaryFolder records_;
  const std::string bin_ = (tree_.Path() / "bin").string();
  const stubs::ScopedVariable configHome_{"XDG_CONFIG_HOME", (tree_.Path() / "config").c_str()};
  const stubs::ScopedVariable configDirs_{"XDG_CONFIG_DIRS", (tree_.Path() / "config").c_str()};
  const stubs::ScopedVariable dataHome_{"XDG_DATA_HOME", (tree_.Path() / "data").c_str()};
  const stubs::ScopedVariable dataDirs_{"XDG_DATA_DIRS", (tree_.Path() / "data").c_str()};
};

TEST_F(CommandTest, ACommandIsRunOnlyFromAnAbsoluteFolderOfTheSearchPath) {
  os::PosixOsServices services;
  const fs::path previous = fs::current_path();
  fs::current_path(tree_.Path());
  {
    // The program is in the current directory and under a relative entry only.
    const stubs::ScopedVariable path("PATH", ":.:bin");
    // The empty entry and "." both mean the current folder, and "bin" would lead to the stub from
    // here. The program could thus be reached, and is refused only because no entry is absolute.
    EXPECT_EQ(CodeOf(services.RunCommand({"xdg-open", "/media/cd"}, os::ShowMode::Maximized)),
              os::kFileNotFound);
  }
  {
    // The tree's folder comes first, so the stub is found ahead of a real xdg-open in /usr/bin.
    const stubs::ScopedVariable path("PATH", (bin_ + ":/usr/bin").c_str());
    EXPECT_EQ(CodeOf(services.RunCommand({"xdg-open", "/media/cd"}, os::ShowMode::Maximized)), 0);
    // Found by its path, but not a program: neither "not found" nor started.
    EXPECT_EQ(CodeOf(services.RunCommand({"./Setup.exe"}, os::ShowMode::Maximized)), os::kBadExeFormat);
    // An empty command has no program name to look up and is reported as not found.
    EXPECT_EQ(CodeOf(services.RunCommand({}, os::ShowMode::Maximized)), os::kFileNotFound);
  }
  // Put back before the ASSERT below, which leaves the test at once when it fails.
  fs::current_path(previous);
  const auto records = stubs::WaitForRecords(records_.Path(), 1);
  // Exactly one record: of the four commands only the second was started.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].arguments, (std::vector<std::string>{"xdg-open", "/media/cd"}));
}

TEST_F(CommandTest, ADocumentIsOpenedOnlyWhenItExistsAndItsTypeHasAProgram) {
  os::PosixOsServices services;
  const stubs::ScopedVariable path("PATH", bin_.c_str());
  const std::string document = (tree_.Path() / "Register.HTM").string();

  const auto open = [&](const std::string& file) {
    return CodeOf(services.OpenDocument(0, file, os::ShowMode::Maximized));
  };
  // The opener is on the path already, yet the call must fail, because no desktop file declares
  // the type. An opener alone is not enough.
  EXPECT_EQ(open(document), os::kNoAssociation);
  InstallBrowser();
  // The two failures differ: here the folder exists and the file does not, while in the next call
  // the folder itself is missing.
  EXPECT_EQ(open((tree_.Path() / "Absent.HTM").string()), os::kFileNotFound);
  EXPECT_EQ(open((tree_.Path() / "Absent/Register.HTM").string()), os::kPathNotFound);
  EXPECT_EQ(open(document), 0);
  {
    // Neither the opener nor the browser is there.
    const stubs::ScopedVariable noOpener("PATH", "/nonexistent");
    EXPECT_EQ(open(document), os::kNoAssociation);
  }

  const auto records = stubs::WaitForRecords(records_.Path(), 1);
  // Five calls, one record: the refused ones never reached the opener. It is the xdg-open stub
  // that runs, with the document's path as its argument; the browser's desktop file only settles
  // whether to start it.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].arguments, (std::vector<std::string>{"xdg-open", document}));
}

TEST_F(CommandTest, AProcessStartsWithItsPathAsItsOnlyArgumentUnlessGivenACommandLine) {
  os::PosixOsServices services;
  const std::string program = (tree_.Path() / "bin/xdg-open").string();
  const os::StartSettings settings{os::ShowMode::Normal, os::StartupFeedback::On, {}};
  EXPECT_EQ(CodeOf(services.StartProcess(program, std::nullopt, settings)), 0);
  // The given words replace the argument list entirely, its first one included: the file run is
  // still `program`, but it sees itself called "setup".
  EXPECT_EQ(CodeOf(services.StartProcess(program, std::vector<std::string>{"setup", "/S"}, settings)), 0);
  EXPECT_EQ(CodeOf(services.StartProcess((tree_.Path() / "absent").string(), std::nullopt, settings)),
            os::kFileNotFound);

  auto records = stubs::WaitForRecords(records_.Path(), 2);
  ASSERT_EQ(records.size(), 2u);
  // The two processes run independently and may record in either order. Sorting by the number of
  // arguments, one against two, gives each a fixed place.
  std::sort(records.begin(), records.end(),
            [](const auto& a, const auto& b) { return a.arguments.size() < b.arguments.size(); });
  EXPECT_EQ(records[0].arguments, std::vector<std::string>{program});
  EXPECT_EQ(records[1].arguments, (std::vector<std::string>{"setup", "/S"}));
}

// The smallest headers of a Windows program at `program`, without the right
// to be run, as a disc mastered with plain names gives its files.
void WriteWindowsProgram(const fs::path& program) {
  fs::create_directories(program.parent_path());
  std::string headers(0x40, '\0');
  headers.replace(0, 2, "MZ");
  headers[0x3C] = 0x40;
  std::ofstream(program, std::ios::binary) << headers << std::string("PE\0\0", 4);
  fs::permissions(program, fs::perms::owner_read);
}

TEST_F(CommandTest, AWindowsProgramStartsThroughWineOnTheSearchPathInTheCurrentFolder) {
  const fs::path folder = tree_.Path() / "INSTALL";
  const fs::path program = folder / "Setup.exe";
  WriteWindowsProgram(program);
  stubs::InstallStub(tree_.Path() / "bin/wine");

  os::PosixOsServices services;
  const os::StartSettings settings{os::ShowMode::Normal, os::StartupFeedback::On, {}};
  const fs::path previous = fs::current_path();
  fs::current_path(folder);
  {
    const stubs::ScopedVariable path("PATH", (bin_ + ":/usr/bin").c_str());
    EXPECT_EQ(CodeOf(services.StartProcess(program.string(), std::nullopt, settings)), 0);
    EXPECT_EQ(
        CodeOf(services.StartProcess(program.string(), std::vector<std::string>{"setup", "/S"}, settings)),
        0);
  }
  {
    // No Wine: the failure says what the file is, for the user to be told.
    const stubs::ScopedVariable path("PATH", (tree_.Path() / "INSTALL").c_str());
    const os::Result<void> withoutWine = services.StartProcess(program.string(), std::nullopt, settings);
    ASSERT_FALSE(withoutWine);
    EXPECT_EQ(withoutWine.Error().cause, os::FailureCause::WindowsProgram);
  }
  fs::current_path(previous);

  auto records = stubs::WaitForRecords(records_.Path(), 2);
  ASSERT_EQ(records.size(), 2u);
  std::sort(records.begin(), records.end(),
            [](const auto& a, const auto& b) { return a.arguments.size() < b.arguments.size(); });
  EXPECT_EQ(records[0].arguments, (std::vector<std::string>{"wine", program.string()}));
  EXPECT_EQ(records[1].arguments, (std::vector<std::string>{"wine", program.string(), "/S"}));
  for (const auto& record : records) EXPECT_EQ(record.workingDirectory, folder.string());
}

// Wine fails to start a program from a folder whose name Windows names
// cannot hold, and says so only on its own output: the start is refused with
// the reason instead. A colon or a letter outside ASCII it can name.
TEST_F(CommandTest, AWindowsProgramInAFolderWineCannotNameIsRefusedWithTheReason) {
  stubs::InstallStub(tree_.Path() / "bin/wine");
  const stubs::ScopedVariable path("PATH", (bin_ + ":/usr/bin").c_str());
  os::PosixOsServices services;
  const os::StartSettings settings{os::ShowMode::Normal, os::StartupFeedback::Off, {}};
  struct Case {
    const char* folder;
    bool starts;
  };
  const Case cases[] = {
      {"with\"quote", false}, {"with\\backslash", false}, {"with\nline", false}, {"with\ttab", false},
      {"with*star", false},   {"with?mark", false},       {"with|bar", false},   {"with<less", false},
      {"with:colon", true},   {"Répertoire", true},
  };
  int started = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const fs::path program = tree_.Path() / c.folder / "Setup.exe";
    WriteWindowsProgram(program);
    const os::Result<void> result = services.StartProcess(program.string(), std::nullopt, settings);
    if (c.starts) {
      EXPECT_TRUE(result);
      ++started;
      continue;
    }
    ASSERT_FALSE(result);
    EXPECT_EQ(result.Error().code, os::kInvalidName);
    EXPECT_EQ(result.Error().cause, os::FailureCause::NameWineCannotCarry);
  }
  EXPECT_EQ(stubs::WaitForRecords(records_.Path(), started).size(), std::size_t(started));
}

}  // namespace
