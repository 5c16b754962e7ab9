// Mastering a publisher's folders: what a disc cannot carry safely (or would
// replace with its own) is refused, each faulty file named, and no image is
// left, not even a part; a mastered disc names its
// publisher and application, carries a checksum list that verifies from its
// root, shows both views the files that links lead to, and keeps the
// Linux-only files out of the Windows view.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/disc/MountedImage.h"
#include "tests/e2e/Program.h"

namespace disc_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Outcome {
  bool succeeded = false;
  std::string out;
  std::string err;
};

Outcome RunTool(const std::string& tool, const std::vector<std::string>& args,
                const std::vector<std::string>& environment = {}) {
  e2e::Program program(tool, args, environment);
  const std::optional<int> status = program.WaitForExit(60s);
  return {status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0, program.Stdout(), program.Stderr()};
}

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A publisher's content with a link that stays inside it, and the disc's own
// Linux-only files, in a scratch folder of the test's own.
class MasterImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(scratch_);
    WriteFile(content_ / "INSTALL" / "Setup.exe", "setup\n");
    WriteFile(content_ / "Register.TXT", "register\n");
    fs::create_directories(content_ / "Docs");
    fs::create_symlink("../INSTALL/Setup.exe", content_ / "Docs" / "Setup.exe");
    WriteFile(linux_ / "Install.x86_64", "launcher\n");
    WriteFile(linux_ / "autorun.sh", "exec ./Install.x86_64\n");
    WriteFile(linux_ / ".xdg-volume-info", "[Volume Info]\n");
  }
  void TearDown() override { fs::remove_all(scratch_); }

  Outcome Master(const std::vector<std::string>& environment = {}) {
    return RunTool(MASTER_IMAGE,
                   {"--publisher", "Quennel", "--application", "Orvane Suite Entreprise", "--linux-only",
                    linux_.string(), "ORVANE_ENT", image_.string(), content_.string()},
                   environment);
  }

  fs::path scratch_ = fs::temp_directory_path() / ("master-image-" + std::to_string(getpid()));
  fs::path content_ = scratch_ / "content";
  fs::path linux_ = scratch_ / "linux";
  fs::path image_ = scratch_ / "disc.iso";
};

TEST_F(MasterImageTest, RefusesWhatADiscCannotCarryNamingEachFile) {
  const struct {
    const char* what;
    const char* name;                           // the faulty file, from the content's root
    std::function<bool(const fs::path&)> make;  // false when this user cannot make it
  } cases[] = {
      {"a named pipe", "INSTALL/pipe", [](const fs::path& p) { return mkfifo(p.c_str(), 0644) == 0; }},
      {"a socket", "INSTALL/socket",
       [](const fs::path& p) {
         const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         p.string().copy(address.sun_path, sizeof address.sun_path - 1);
         const bool made = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
         close(fd);
         return made;
       }},
      {"a device node", "INSTALL/null",
       [](const fs::path& p) { return mknod(p.c_str(), S_IFCHR | 0644, makedev(1, 3)) == 0; }},
      {"a link outside the content", "INSTALL/passwd.lnk",
       [](const fs::path& p) { return symlink("/etc/passwd", p.c_str()) == 0; }},
      {"a link to nothing", "INSTALL/gone.lnk",
       [](const fs::path& p) { return symlink("gone", p.c_str()) == 0; }},
      {"a link round in a loop", "INSTALL/up",
       [](const fs::path& p) { return symlink("..", p.c_str()) == 0; }},
      {"a name Windows forbids", "INSTALL/a:b.txt", [](const fs::path& p) { return !!std::ofstream(p); }},
      {"a name only the letter case tells apart", "INSTALL/setup.exe",
       [](const fs::path& p) { return !!std::ofstream(p); }},
      {"a name that is not UTF-8", "INSTALL/\xff.txt", [](const fs::path& p) { return !!std::ofstream(p); }},
      // Sparse: it takes no room on the scratch disc.
      {"a file larger than ISO 9660 records", "INSTALL/data.cab",
       [](const fs::path& p) {
         std::ofstream(p).put('x');
         std::error_code error;
         fs::resize_file(p, 4294967296, error);
         return !error;
       }},
      {"the disc's own checksum list", "sha256sums", [](const fs::path& p) { return !!std::ofstream(p); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path faulty = content_ / c.name;
    if (!c.make(faulty)) {
      // Device nodes: only root may make them.
      std::cout << "not tried here (cannot make it): " << c.what << "\n";
      continue;
    }
    WriteFile(image_, "an image left from before");

    const Outcome master = Master();
    EXPECT_FALSE(master.succeeded);
    std::string named = c.name;
    if (const std::size_t byte = named.find('\xff'); byte != std::string::npos)
      named.replace(byte, 1, "\\377");
    EXPECT_NE(master.err.find(named), std::string::npos) << master.err;
    EXPECT_FALSE(fs::exists(image_)) << "an image was left";
    fs::remove(faulty);
  }
}

// The paths of the files (not folders) a listing of xorriso's names, as
// "/INSTALL/Setup.exe", sorted.
std::vector<std::string> FilesOf(const std::string& listing) {
  std::vector<std::string> files;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);)
    if (line.size() > 2 && line.front() == '\'') files.push_back(line.substr(1, line.size() - 2));
  std::sort(files.begin(), files.end());
  return files;
}

TEST_F(MasterImageTest, DiscNamesItsPublisherAndHidesTheLinuxFilesFromWindows) {
  const Outcome master = Master();
  ASSERT_TRUE(master.succeeded) << master.err;

  // The primary volume descriptor (sector 16) in ISO 9660's upper case: the
  // publisher id at byte 318, the application id at 574, 128 bytes each.
  const std::string image = ReadFile(image_);
  ASSERT_GT(image.size(), 17u * 2048);
  EXPECT_EQ(image.substr(16 * 2048 + 318, 8), "QUENNEL ");
  EXPECT_EQ(image.substr(16 * 2048 + 574, 24), "ORVANE SUITE ENTREPRISE ");

  const std::vector<std::string> common = {"/Docs/Setup.exe", "/INSTALL/Setup.exe", "/Register.TXT",
                                           "/SHA256SUMS"};
  const Outcome joliet =
      RunTool("xorriso", {"-read_fs", "norock", "-indev", image_.string(), "-find", "/", "-type", "f"});
  ASSERT_TRUE(joliet.succeeded) << joliet.err;
  EXPECT_EQ(FilesOf(joliet.out), common);

  const Outcome rock_ridge = RunTool("xorriso", {"-indev", image_.string(), "-find", "/", "-type", "f"});
  ASSERT_TRUE(rock_ridge.succeeded) << rock_ridge.err;
  std::vector<std::string> every = common;
  every.insert(every.end(), {"/.xdg-volume-info", "/Install.x86_64", "/autorun.sh"});
  std::sort(every.begin(), every.end());
  EXPECT_EQ(FilesOf(rock_ridge.out), every);
}

TEST_F(MasterImageTest, ChecksumListVerifiesFromTheMediumsRoot) {
  const Outcome master = Master();
  ASSERT_TRUE(master.succeeded) << master.err;
  MountedImage disc(image_.string());

  // The link is a file on the disc, with the content it led to.
  EXPECT_FALSE(fs::is_symlink(disc.Path("Docs/Setup.exe")));
  EXPECT_EQ(ReadFile(disc.Path("Docs/Setup.exe")), "setup\n");

  const Outcome check =
      RunTool("sh", {"-c", "cd \"$1\" && sha256sum --strict -c SHA256SUMS", "sh", disc.Root()});
  EXPECT_TRUE(check.succeeded) << check.out << check.err;
  std::vector<std::string> listed;
  std::istringstream lines(ReadFile(disc.Path("SHA256SUMS")));
  for (std::string line; std::getline(lines, line);) listed.push_back(line.substr(66));
  EXPECT_EQ(listed, (std::vector<std::string>{".xdg-volume-info", "Docs/Setup.exe", "INSTALL/Setup.exe",
                                              "Install.x86_64", "Register.TXT", "autorun.sh"}));
}

// xorriso 1.5.4 sometimes crashes in its own shutdown, after writing the
// image, and fails naming the signal. A stand-in on the search path runs the
// real tool and then, for its first calls, fails as that crash does (or as
// any other failure does): a crash is mastered again, anything else stands,
// and a failed mastering leaves no image.
constexpr char kStandIn[] = R"sh(#!/bin/sh
"$REAL_XORRISO" "$@" || exit
echo >>"$CALLS"
[ "$(wc -l <"$CALLS")" -gt "$FAILING_CALLS" ] && exit 0
echo "$FAILURE" >&2
exit 1
)sh";

TEST_F(MasterImageTest, MastersAgainOnlyWhenTheToolCrashedInItsShutdown) {
  const Outcome clean = Master();
  ASSERT_TRUE(clean.succeeded) << clean.err;
  const std::string expected = ReadFile(image_);
  const Outcome which = RunTool("sh", {"-c", "command -v xorriso"});
  ASSERT_TRUE(which.succeeded);
  const std::string real_tool = which.out.substr(0, which.out.find('\n'));
  const fs::path bin = scratch_ / "bin";
  const fs::path calls = scratch_ / "calls";
  WriteFile(bin / "xorriso", kStandIn);
  fs::permissions(bin / "xorriso", fs::perms::owner_all);

  const std::string crash = "UNIX-SIGNAL:  SIGSEGV  errno= 0";
  const struct {
    const char* what;
    int failing_calls;
    std::string failure;  // what the stand-in prints when it fails
    bool succeeds;
    long calls;
  } cases[] = {
      {"one crash", 1, crash, true, 2},
      {"two crashes", 2, crash, true, 3},
      {"a crash every time", 99, crash, false, 3},
      {"another failure", 1, "xorriso : FAILURE : Image size exceeds free space", false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(calls);
    fs::remove(image_);
    const Outcome master =
        Master({"PATH=" + bin.string() + ":" + getenv("PATH"), "REAL_XORRISO=" + real_tool,
                "CALLS=" + calls.string(), "FAILING_CALLS=" + std::to_string(c.failing_calls),
                "FAILURE=" + c.failure});
    EXPECT_EQ(master.succeeded, c.succeeds) << master.err;
    const std::string made = ReadFile(calls);
    EXPECT_EQ(std::count(made.begin(), made.end(), '\n'), c.calls);
    if (c.succeeds) {
      EXPECT_EQ(ReadFile(image_), expected);
    } else {
      EXPECT_NE(master.err.find(c.failure), std::string::npos) << master.err;
      EXPECT_FALSE(fs::exists(image_)) << "an image was left";
      EXPECT_FALSE(fs::exists(scratch_ / ".disc.iso.partial")) << "a part of an image was left";
    }
  }
}

}  // namespace
}  // namespace disc_test
