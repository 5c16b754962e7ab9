// Desktop files that other programs control: a FIFO, a device, an endless
// line or a huge file must neither block nor flood the launcher.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "os/posix/BoundedFile.h"
#include "tests/os/StubSupport.h"

namespace {

namespace fs = std::filesystem;

TEST(BoundedFile, OnlyRegularFilesAreReadAndNeverWaitedOn) {
  stubs::TemporaryFolder tree;
  const fs::path fifo = tree.Path() / "mimeapps.list";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", tree.Path() / "zero.list");
  fs::create_directory(tree.Path() / "folder.list");
  std::ofstream(tree.Path() / "plain.list") << "[Default Applications]\n";

  // A FIFO with no writer would block a plain open for ever.
  EXPECT_FALSE(os::ReadBoundedFile(fifo.string()));
  EXPECT_FALSE(os::ReadBoundedFile((tree.Path() / "zero.list").string()));
  EXPECT_FALSE(os::ReadBoundedFile((tree.Path() / "folder.list").string()));
  EXPECT_EQ(os::ReadBoundedFile((tree.Path() / "absent.list").string()).Error().code, os::kFileNotFound);
  EXPECT_EQ(os::ReadBoundedFile((tree.Path() / "plain.list").string()).Value(), "[Default Applications]\n");
}

TEST(BoundedFile, ReadsStopAtTheBoundAndOverlongLinesAreLeftOut) {
  stubs::TemporaryFolder tree;
  const fs::path big = tree.Path() / "big.cache";
  {
    std::ofstream out(big);
    out << "first\n" << std::string(os::kMaximumLineBytes + 1, 'x') << "\nlast\n";
    out << std::string(2 * os::kMaximumFileBytes, 'y');
  }
  const auto text = os::ReadBoundedFile(big.string());
  ASSERT_TRUE(text);
  EXPECT_EQ(text.Value().size(), os::kMaximumFileBytes);
  const auto lines = os::BoundedLines(text.Value());
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "first");
  EXPECT_EQ(lines[1], "last");
}

TEST(BoundedFile, FilesWithoutASizeAreReadToTheirEnd) {
  const auto mounts = os::ReadBoundedFile("/proc/self/mountinfo");
  ASSERT_TRUE(mounts);
  EXPECT_NE(mounts.Value().find(" / "), std::string::npos);
}

}  // namespace
