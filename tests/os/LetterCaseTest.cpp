// Disc names in another letter case: a table on a small tree, then a real
// ISO 9660 image without long names, whose names come out in lower case.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "os/posix/LetterCase.h"
#include "os/posix/PosixOsServices.h"
#include "tests/os/StubSupport.h"

// POSIX leaves this declaration to the program. RunTool passes it on, so the tools run in the
// test's own environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

TEST(LetterCase, MissingNamesAreFoundIgnoringCaseOneLevelAtATime) {
  stubs::TemporaryFolder tree;
  const std::string root = tree.Path().string();
  fs::create_directories(tree.Path() / "ferrox5/ferrox");
  // This pair of folders, and the rdebug pair below, can exist side by side only on a file system
  // that tells letter case apart.
  fs::create_directories(tree.Path() / "INSTALL");
  fs::create_directories(tree.Path() / "install");
  fs::create_directories(tree.Path() / "rdebug");
  fs::create_directories(tree.Path() / "RDEBUG");
  std::ofstream(tree.Path() / "ferrox5/ferrox/setup.exe") << "x";
  std::ofstream(tree.Path() / "Caf\xc3\xa9.txt") << "x";

  struct Case {
    const char* written;
    const char* found;
  };
  // In byte order 'R' (0x52) comes before 'r' (0x72), so RDEBUG is found before rdebug. The
  // accented letters are UTF-8, C3 A9 for the small one and C3 89 for the capital; their second
  // bytes differ and are not ASCII, so they never match each other.
  const Case cases[] = {
      {"/Ferrox5/Ferrox/Setup.exe", "/ferrox5/ferrox/setup.exe"},
      {"/Ferrox5/Ferrox", "/ferrox5/ferrox"},
      {"/Ferrox5/Ferrox/", "/ferrox5/ferrox/"},
      // Exact names win when present.
      {"/INSTALL", "/INSTALL"},
      {"/install", "/install"},
      // Of several matches, the first in byte order.
      {"/RDebug", "/RDEBUG"},
      // From the first name that matches nothing, the rest stays as written.
      {"/Ferrox5/Trovel/Setup.exe", "/ferrox5/Trovel/Setup.exe"},
      // Only ASCII letters fold.
      {"/CAF\xc3\x89.TXT", "/CAF\xc3\x89.TXT"},
      {"/caf\xc3\xa9.TXT", "/Caf\xc3\xa9.txt"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(os::WithExistingLetterCase(root + c.written), root + c.found) << c.written;
  }
}

TEST(LetterCase, AFileNeverStandsInForAMissingFolder) {
  stubs::TemporaryFolder tree;
  const std::string root = tree.Path().string();
  std::ofstream(tree.Path() / "Install") << "the launcher";
  // Install is a file, so it cannot match a name with more path after it. The next call asks for a
  // folder outright and is refused it too; only the last, which accepts a file, finds it.
  EXPECT_EQ(os::WithExistingLetterCase(root + "/INSTALL/Setup.exe"), root + "/INSTALL/Setup.exe");
  EXPECT_EQ(os::WithExistingLetterCase(root + "/INSTALL", os::Wanted::Folder), root + "/INSTALL");
  EXPECT_EQ(os::WithExistingLetterCase(root + "/INSTALL"), root + "/Install");
}

// Runs a tool found on the search path to its end; its exit status.
int RunTool(const std::vector<std::string>& argv) {
  std::vector<char*> arguments;
  for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
  // posix_spawnp reads the list up to a null pointer. The other pointers borrow the strings of
  // `argv`, which outlive the call.
  arguments.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
    return -1;
  }
  int status = 0;
  waitpid(child, &status, 0);
  // -1 covers a child ended by a signal as well as a failed start, so callers need only compare
  // with 0.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(LetterCase, APlainIso9660DiscWorksThroughItsLowerCaseNames) {
  if (access("/dev/fuse", F_OK) != 0) GTEST_SKIP() << "no /dev/fuse: cannot mount the image";
  stubs::TemporaryFolder tree;
  stubs::TemporaryFolder records;
  stubs::RecordStubsInto(records.Path());
  const fs::path source = tree.Path() / "source";
  const fs::path image = tree.Path() / "disc.iso";
  const fs::path disc = tree.Path() / "disc";
  stubs::InstallStub(source / "INSTALL/Setup.exe");
  std::ofstream(source / "Register.HTM") << "<html></html>\n";
  stubs::InstallStub(tree.Path() / "bin/xdg-open");
  stubs::InstallStub(tree.Path() / "bin/browser");
  fs::create_directories(tree.Path() / "data/applications");
  std::ofstream(tree.Path() / "data/applications/browser.desktop")
      << "[Desktop Entry]\nExec=browser %u\nMimeType=text/html;\n";
  fs::create_directory(disc);

  ASSERT_EQ(RunTool({MASTER_IMAGE, "--plain", "LETTERCASE", image.string(), source.string()}), 0);
  ASSERT_EQ(RunTool({"fuseiso", image.string(), disc.string()}), 0);
  // Made only once the mount has succeeded, and destroyed before `tree` because locals go in
  // reverse order. The disc is therefore unmounted before the folder that holds it is given up,
  // even when an assertion returns early.
  struct Unmount {
    fs::path at;
    ~Unmount() { RunTool({"fusermount", "-u", at.string()}); }
  } unmount{disc};
  // With names as written on the source side, the calls below would succeed without any search for
  // another letter case and prove nothing.
  ASSERT_TRUE(fs::exists(disc / "install/setup.exe")) << "the image's names are not lower case";

  // The current folder belongs to the whole process, and one inside the mount would keep the disc
  // busy and stop the unmounting. The results are therefore only stored here and checked after the
  // old folder is back, so that no assertion can return in between.
  const fs::path previous = fs::current_path();
  os::PosixOsServices services;
  const auto entered = services.SetCurrentDirectory((disc / "INSTALL").string());
  const auto started =
      services.StartProcess((disc / "INSTALL/Setup.exe").string(), std::nullopt, os::StartSettings{});
  const std::string cwd = fs::current_path().string();
  fs::current_path(previous);
  {
    // This search path holds only the stubs, while Unmount must still find fusermount, so the
    // change is kept to this block.
    const stubs::ScopedVariable path("PATH", (tree.Path() / "bin").c_str());
    const stubs::ScopedVariable dataHome("XDG_DATA_HOME", (tree.Path() / "data").c_str());
    const stubs::ScopedVariable dataDirs("XDG_DATA_DIRS", (tree.Path() / "data").c_str());
    EXPECT_TRUE(services.OpenDocument(0, (disc / "Register.HTM").string(), os::ShowMode::Maximized));
  }

  EXPECT_TRUE(entered);
  EXPECT_EQ(cwd, (disc / "install").string());
  // Such an image carries no rights to run its files: the program is found,
  // and refused for what it is, not reported missing.
  ASSERT_FALSE(started);
  EXPECT_EQ(started.Error().code, os::kAccessDenied);
  EXPECT_EQ(started.Error().cause, os::FailureCause::NotExecutable);
  // The opened program runs as a process of its own, so its record may come after OpenDocument has
  // returned.
  const auto opened = stubs::WaitForRecords(records.Path(), 1);
  ASSERT_EQ(opened.size(), 1u);
  // Register.HTM was asked for; the path handed over must be the name the disc really shows.
  EXPECT_EQ(opened[0].arguments, (std::vector<std::string>{"xdg-open", (disc / "register.htm").string()}));
  // Keeps the variable from reaching later tests in the same process.
  unsetenv("LAUNCHER_STUB_RECORDS");
}

}  // namespace
