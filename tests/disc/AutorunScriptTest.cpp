// autorun.sh on its own, in a folder laid out as a disc's root: which of the
// launchers it finds it starts, under the name the disc shows, and it says
// so when the disc has none for this processor. A stand-in for uname makes
// every machine look like a 64-bit PC.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/Program.h"

namespace disc_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

void WriteProgram(const fs::path& path, const std::string& script) {
  std::ofstream(path, std::ios::binary) << "#!/bin/sh\n" << script;
  fs::permissions(path, fs::perms::owner_all);
}

TEST(AutorunScript, StartsTheLauncherUnderEitherLetterCase) {
  const struct {
    const char* layout;
    std::vector<const char*> launchers;  // files at the disc's root
    const char* started;                 // the one that ran, or null when none may
  } cases[] = {
      {"Rock Ridge names", {"Install.x86_64"}, "Install.x86_64"},
      {"plain ISO 9660 names", {"install.x86_64"}, "install.x86_64"},
      {"another processor's launcher only", {"Install.aarch64", "install.aarch64"}, nullptr},
      {"no launcher", {}, nullptr},
  };
  const fs::path scratch = fs::temp_directory_path() / ("autorun-" + std::to_string(getpid()));
  const char* path = std::getenv("PATH");
  const std::string environment = "PATH=" + (scratch / "bin").string() + ":" + (path ? path : "/usr/bin:/bin");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    fs::remove_all(scratch);
    fs::create_directories(scratch / "bin");
    fs::create_directories(scratch / "disc");
    WriteProgram(scratch / "bin/uname", "echo x86_64\n");
    fs::copy_file(AUTORUN_SCRIPT, scratch / "disc/autorun.sh");
    for (const char* launcher : c.launchers) WriteProgram(scratch / "disc" / launcher, "echo \"${0##*/}\"\n");

    // As the desktop runs it: "/bin/sh autorun.sh" in the disc's root.
    e2e::Program autorun("env", {"-C", (scratch / "disc").string(), "/bin/sh", "autorun.sh"}, {environment});
    const std::optional<int> status = autorun.WaitForExit(60s);
    ASSERT_TRUE(status && WIFEXITED(*status));
    const int exitCode = WEXITSTATUS(*status);
    if (c.started != nullptr) {
      EXPECT_EQ(exitCode, 0) << autorun.Stderr();
      EXPECT_EQ(autorun.Stdout(), std::string(c.started) + "\n");
    } else {
      EXPECT_EQ(exitCode, 1);
      EXPECT_EQ(autorun.Stdout(), "");
      EXPECT_EQ(autorun.Stderr(), "autorun.sh: ce disque n'a pas de programme pour les processeurs x86_64\n");
    }
  }
  fs::remove_all(scratch);
}

}  // namespace
}  // namespace disc_test
