// Each system error reaches the message table as the code of its meaning:
// errno is translated before the table is searched.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "os/posix/ErrnoTranslation.h"
#include "tests/os/StubSupport.h"

namespace {

namespace fs = std::filesystem;

TEST(ErrnoTranslation, EachErrnoGivesTheCodeOfItsMeaning) {
  stubs::TemporaryFolder tree;
  fs::create_directory(tree.Path() / "INSTALL");
  std::ofstream(tree.Path() / "Setup.exe") << "x";
  const std::string missingHere = (tree.Path() / "RDebug").string();
  const std::string missingOnTheWay = (tree.Path() / "Ferrox5/Ferrox").string();
  const std::string aFile = (tree.Path() / "Setup.exe").string();
  const std::string belowAFile = (tree.Path() / "Setup.exe/sub").string();

  struct Case {
    int error;
    std::string path;
    int code;
  };
  const Case cases[] = {
      {ENOENT, missingHere, 2},
      {ENOENT, missingOnTheWay, 3},
      {ENOTDIR, aFile, 267},
      {ENOTDIR, belowAFile, 3},
      {EACCES, missingHere, 5},
      {EPERM, missingHere, 5},
      {EMFILE, "", 4},
      {ENFILE, "", 4},
      {EIO, missingHere, 21},
      {ENOMEDIUM, missingHere, 21},
      {ENXIO, missingHere, 21},
      {ENAMETOOLONG, missingHere, 206},
      {ENOEXEC, aFile, 193},
      // Without a counterpart: outside the table, never another error's code.
      {ELOOP, missingHere, 10040},
      {ENOSPC, missingHere, 10028},
      {EROFS, missingHere, 10030},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(os::ErrorFromErrno(c.error, c.path).code, c.code)
        << "errno " << c.error << " on " << c.path;
  }
}

}  // namespace
