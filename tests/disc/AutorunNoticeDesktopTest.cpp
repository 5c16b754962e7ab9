// autorun.sh on a desktop, where its standard error goes nowhere the user
// looks: when it has no launcher it can run (the medium is mounted without
// the right to run programs, the disc has none for this processor, or the
// system's loader refuses it), it says why in a window, in the user's
// language, and on standard error as well.
#include <sys/mount.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/Desktop.h"

namespace disc_test {
namespace {

namespace fs = std::filesystem;

class AutorunNoticeDesktopTest : public e2e::DesktopTest {
 protected:
  void SetUp() override {
    e2e::DesktopTest::SetUp();
    medium_ = fs::temp_directory_path() / ("autorun-notice-" + std::to_string(getpid()));
    fs::create_directories(medium_);
  }
  void TearDown() override {
    e2e::DesktopTest::TearDown();
    if (mounted_) umount2(medium_.c_str(), MNT_DETACH);
    fs::remove_all(medium_);
  }

  // The medium as a file system of its own that forbids running programs, as
  // a user mount often is.
  bool MountWithoutExec() {
    mounted_ = mount("tmpfs", medium_.c_str(), "tmpfs", MS_NOEXEC | MS_NOSUID | MS_NODEV, "size=4m") == 0;
    return mounted_;
  }

  // The disc's root: autorun.sh and a launcher named for `processor`.
  void LayDisc(const std::string& processor, const std::string& launcher = "echo launched\n") {
    fs::copy_file(AUTORUN_SCRIPT, medium_ / "autorun.sh");
    std::ofstream(medium_ / ("Install." + processor)) << "#!/bin/sh\n" << launcher;
    fs::permissions(medium_ / ("Install." + processor), fs::perms::owner_all);
  }

  // Runs autorun.sh as the desktop does, in the C locale or in `lang`;
  // expects it to show a window titled `title`, which it closes as its button
  // would; returns what autorun.sh wrote on stderr.
  std::string NoticeOfAutorun(const std::string& lang = "",
                              const std::string& title = "Lanceur d'installation") {
    std::vector<std::string> arguments = {"-C", medium_.string()};
    if (!lang.empty()) arguments.insert(arguments.end(), {"-u", "LC_ALL", "-u", "LANGUAGE", "LANG=" + lang});
    arguments.insert(arguments.end(), {"/bin/sh", "autorun.sh"});
    e2e::Program& autorun = desktop().Start("env", arguments);
    std::optional<e2e::WindowId> notice;
    desktop().WaitUntil([&] {
      for (e2e::WindowId window : desktop().ClientWindows())
        if (desktop().TextProperty(window, "WM_NAME") == title) notice = window;
      return notice.has_value();
    });
    EXPECT_TRUE(notice) << autorun.Stderr();
    if (!notice) return {};
    desktop().Key("Return");
    const std::optional<int> status = autorun.WaitForExit();
    EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 1);
    EXPECT_EQ(autorun.Stdout(), "");
    return autorun.Stderr();
  }

  fs::path medium_;
  bool mounted_ = false;
};

TEST_F(AutorunNoticeDesktopTest, AMediumThatForbidsRunningProgramsIsExplainedInAWindow) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting the medium needs root";
  ASSERT_TRUE(MountWithoutExec());
  struct utsname system {};
  uname(&system);
  const std::string machine = system.machine;
  LayDisc(machine == "aarch64" || machine == "arm64" ? "aarch64" : "x86_64");
  EXPECT_EQ(NoticeOfAutorun(),
            "autorun.sh: Le lanceur d'installation ne peut pas démarrer : ce disque est monté sans le droit "
            "d'exécuter des programmes. Montez-le avec ce droit (option «\u00a0exec\u00a0») puis relancez "
            "autorun.sh.\n");
}

TEST_F(AutorunNoticeDesktopTest, ADiscWithoutALauncherForThisProcessorIsExplainedInAWindow) {
  LayDisc("sparc64");
  const std::string notice = NoticeOfAutorun();
  EXPECT_TRUE(notice.starts_with(
      "autorun.sh: Ce disque n'a pas de lanceur d'installation pour les processeurs de cet ordinateur ("))
      << notice;
}

TEST_F(AutorunNoticeDesktopTest, ALauncherTheLoaderRefusesIsExplainedInAWindowInTheUsersLanguage) {
  struct utsname system {};
  uname(&system);
  const std::string machine = system.machine;
  // What the loader of an older system says of a launcher built on a newer one.
  LayDisc(machine == "aarch64" || machine == "arm64" ? "aarch64" : "x86_64",
          "echo \"$0: /lib/libc.so.6: version \\`GLIBC_2.35' not found (required by $0)\" >&2\nexit 1\n");
  const std::string notice = NoticeOfAutorun("en_US.UTF-8", "Installation launcher");
  EXPECT_TRUE(
      notice.starts_with("autorun.sh: The installation launcher cannot start: this system is too old. It "
                         "needs the C library glibc 2.35 or newer"))
      << notice;
}

}  // namespace
}  // namespace disc_test
