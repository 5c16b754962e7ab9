// Looking a program up on the search path, where the current directory (a
// folder of the disc) must never be searched.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "os/posix/ProgramSearch.h"
#include "tests/os/StubSupport.h"

namespace {

namespace fs = std::filesystem;

void MakeFile(const fs::path& path, fs::perms permissions) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << "#!/bin/true\n";
  fs::permissions(path, permissions);
}

class ProgramSearchTest : public testing::Test {
 protected:
  void SetUp() override {
    const fs::path root = folder_.Path();
    MakeFile(root / "plain/prog", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_directories(root / "directory/prog");
    MakeFile(root / "bin/prog", fs::perms::owner_all);
    MakeFile(root / "second/prog", fs::perms::owner_all);
    // The same name in the current directory and in a relative folder.
    MakeFile(root / "prog", fs::perms::owner_all);
    MakeFile(root / "rel/prog", fs::perms::owner_all);
    previous_ = fs::current_path();
    fs::current_path(root);
  }
  void TearDown() override { fs::current_path(previous_); }

  std::string In(const char* sub) const { return (folder_.Path() / sub).string(); }

  stubs::TemporaryFolder folder_;
  fs::path previous_;
};

TEST_F(ProgramSearchTest, FindsTheFirstExecutableFileInAnAbsoluteFolder) {
  // Running as root, a file without any execute bit still fails the check.
  const std::string path =
      "::.:rel:" + In("plain") + ":" + In("directory") + ":" + In("bin") + "/:" + In("second");
  EXPECT_EQ(os::FindProgram("prog", path), In("bin") + "/prog");
}

TEST_F(ProgramSearchTest, NeverFindsAProgramThroughEmptyOrRelativeEntries) {
  EXPECT_EQ(os::FindProgram("prog", ""), std::nullopt);
  EXPECT_EQ(os::FindProgram("prog", ":.:rel::" + In("plain")), std::nullopt);
  EXPECT_EQ(os::FindProgram("absent", In("bin")), std::nullopt);
  EXPECT_EQ(os::FindProgram("", In("bin")), std::nullopt);
}

TEST_F(ProgramSearchTest, ANameWithASlashIsAPathAndIsNotSearched) {
  EXPECT_EQ(os::FindProgram("/opt/x/prog", In("bin")), "/opt/x/prog");
  EXPECT_EQ(os::FindProgram("./prog", In("bin")), "./prog");
}

}  // namespace
