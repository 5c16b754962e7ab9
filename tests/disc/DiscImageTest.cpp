// The demo disc image as a user's system meets it: mounted through FUSE, what
// lies at its root and with which modes, what the desktop takes the launcher
// for, which libraries it asks for, and that mastering it again gives the
// same bytes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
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

Outcome RunTool(const std::string& tool, const std::vector<std::string>& args) {
  e2e::Program program(tool, args, {});
  const std::optional<int> status = program.WaitForExit(60s);
  return {status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0, program.Stdout(), program.Stderr()};
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DiscImageTest : public ::testing::Test {
 protected:
  MountedImage disc_{DEMO_IMAGE};
};

TEST_F(DiscImageTest, RootHoldsTheLauncherItsAutorunAndTheVolumeFiles) {
  const struct {
    const char* path;
    mode_t mode;  // read for all; execute for all on programs
  } cases[] = {
      {"Install.x86_64", 0555},    {"autorun.sh", 0555},           {".xdg-volume-info", 0444},
      {".VolumeIcon.png", 0444},   {"Register.HTM", 0444},         {"Register.TXT", 0444},
      {"INSTALL/Setup.exe", 0555}, {"Trovel/trovel.exe", 0555},    {"Ferrox5/Ferrox/Setup.exe", 0555},
      {"RDebug/Setup.exe", 0555},  {"ISXPRESS/Setupex.exe", 0555}, {"FONT-LICENSE.TXT", 0444},
  };
  for (const auto& c : cases) {
    struct stat info {};
    ASSERT_EQ(stat(disc_.Path(c.path).c_str(), &info), 0) << c.path << " is missing";
    EXPECT_EQ(info.st_mode & 07777, c.mode) << c.path;
  }
  // Nothing of the build tree: no unstripped "Install", no build files.
  std::vector<std::string> root;
  for (const fs::directory_entry& entry : fs::directory_iterator(disc_.Root()))
    root.push_back(entry.path().filename().string());
  std::sort(root.begin(), root.end());
  EXPECT_EQ(root, (std::vector<std::string>{".VolumeIcon.png", ".xdg-volume-info", "FONT-LICENSE.TXT",
                                            "Ferrox5", "INSTALL", "ISXPRESS", "Install.x86_64", "RDebug",
                                            "Register.HTM", "Register.TXT", "SHA256SUMS", "Trovel",
                                            "autorun.sh"}));

  EXPECT_EQ(ReadFile(disc_.Path(".xdg-volume-info")),
            "[Volume Info]\nName=Orvane Suite Entreprise\nIconFile=.VolumeIcon.png\nIcon=media-optical\n");
  EXPECT_EQ(ReadFile(disc_.Path(".VolumeIcon.png")).substr(0, 8), "\x89PNG\r\n\x1a\n");
  // The face the launcher carries comes with its licence.
  EXPECT_NE(ReadFile(disc_.Path("FONT-LICENSE.TXT")).find("Bitstream Vera"), std::string::npos);
}

TEST_F(DiscImageTest, VolumeIsNamedAfterTheProductAndEdition) {
  // The primary volume descriptor sits in sector 16; its volume id at byte 40.
  const std::string image = ReadFile(DEMO_IMAGE);
  ASSERT_GT(image.size(), 16u * 2048 + 72);
  EXPECT_EQ(image.substr(16 * 2048 + 40, 32), "ORVANE_ENT                      ");
}

std::string ContentType(const std::string& path) {
  const Outcome gio = RunTool("gio", {"info", "--attributes=standard::content-type", path});
  EXPECT_TRUE(gio.succeeded) << gio.err;
  const std::string key = "standard::content-type: ";
  const std::size_t at = gio.out.find(key);
  if (at == std::string::npos) return gio.out;
  return gio.out.substr(at + key.size(), gio.out.find('\n', at) - at - key.size());
}

// GIO types a file as GNOME's, Cinnamon's and MATE's file managers do: by
// name first, then by content. The same program named "Install" would be
// taken for a text file of installation notes.
TEST_F(DiscImageTest, DesktopTakesTheLauncherForAProgram) {
  EXPECT_EQ(ContentType(disc_.Path("Install.x86_64")), "application/x-executable");

  const fs::path scratch = fs::temp_directory_path() / ("disc-typing-" + std::to_string(getpid()));
  fs::create_directories(scratch);
  fs::copy_file(disc_.Path("Install.x86_64"), scratch / "Install");
  EXPECT_EQ(ContentType((scratch / "Install").string()), "text/x-install");
  fs::remove_all(scratch);
}

TEST_F(DiscImageTest, LauncherAsksOnlyForLibrariesEveryDesktopHas) {
  if (LAUNCHER_SANITIZED) GTEST_SKIP() << "a sanitized launcher needs the sanitizers' runtime libraries";
  const Outcome check = RunTool(CHECK_PORTABLE, {disc_.Path("Install.x86_64")});
  EXPECT_TRUE(check.succeeded) << check.out << check.err;
  EXPECT_NE(check.out.find("highest GLIBCXX_: none"), std::string::npos) << check.out;
}

TEST(DiscImage, MasteringTheSameFoldersAgainGivesTheSameBytes) {
  const fs::path scratch = fs::temp_directory_path() / ("disc-image-" + std::to_string(getpid()));
  const fs::path content = scratch / "content";
  fs::create_directories(scratch);
  fs::copy(DEMO_CONTENT, content, fs::copy_options::recursive);
  // A copy made now, with a file touched later still: no date of the
  // publisher's files may reach the image.
  fs::last_write_time(content / "Register.TXT", fs::file_time_type::clock::now() + 1h);
  const std::string again = (scratch / "again.iso").string();
  const Outcome master =
      RunTool(MASTER_IMAGE, {"--publisher", "Quennel", "--application", "Orvane Suite Entreprise", "--linux-only",
                             DISC_ROOT, "ORVANE_ENT", again, content.string()});
  ASSERT_TRUE(master.succeeded) << master.err;
  EXPECT_TRUE(ReadFile(again) == ReadFile(DEMO_IMAGE)) << "the images differ";
  fs::remove_all(scratch);
}

}  // namespace
}  // namespace disc_test
