// A start-up that fails with the display open: the user sees the application
// error box, not only a line on a terminal they may not have.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/Desktop.h"

namespace launcher_e2e {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The launcher's program in a folder whose full path is longer than PATH_MAX,
// reached through a chain of short links (no single path of the chain is too
// long to use). The kernel then cannot tell the program its own path.
class DeepLauncher {
 public:
  explicit DeepLauncher(const std::string& program) {
    char pattern[] = "/tmp/launcher-deep-XXXXXX";
    if (mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp");
    root_ = pattern;
    const std::string level(200, 'd');
    std::string reach = root_;  // a usable path to the deepest folder so far
    std::string depth;          // the part below the last link
    for (int i = 0; i < 25; ++i) {
      depth += "/" + level;
      if (mkdir((reach + depth).c_str(), 0755) != 0) throw std::runtime_error("mkdir");
      if (depth.size() > 2000) {
        const std::string link = root_ + "/hop" + std::to_string(i);
        if (symlink((reach + depth).c_str(), link.c_str()) != 0) throw std::runtime_error("symlink");
        reach = link;
        depth.clear();
      }
    }
    launcher_ = reach + depth + "/Install";
    fs::copy_file(program, launcher_);
    fs::permissions(launcher_, fs::perms::owner_all);
  }
  ~DeepLauncher() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  const std::string& Path() const { return launcher_; }

 private:
  std::string root_;
  std::string launcher_;
};

class StartupErrorTest : public e2e::DesktopTest {};

TEST_F(StartupErrorTest, OwnPathPastPathMaxIsShownInTheApplicationErrorBox) {
  DeepLauncher deep(INSTALL_ENTERPRISE);
  e2e::Program& launcher = desktop().Start(deep.Path());

  std::optional<e2e::WindowId> box;
  ASSERT_TRUE(desktop().WaitUntil([&] {
    return (box = desktop().FindViewable(launcher.Pid(), "_NET_WM_WINDOW_TYPE_DIALOG")).has_value();
  })) << launcher.Stderr();
  EXPECT_EQ(desktop().TextProperty(*box, "_NET_WM_NAME"), "Erreur d'application");
  EXPECT_THAT(launcher.Stderr(), HasSubstr("Install: Emplacement du lanceur introuvable"));
  EXPECT_TRUE(launcher.Running()) << "the box waits for the user";
  // The window manager lists the box a moment after it shows.
  EXPECT_TRUE(desktop().WaitUntil([&] { return desktop().ClientWindows() == std::vector<e2e::WindowId>{*box}; }))
      << "the box alone, no launcher window";

  ASSERT_TRUE(desktop().WaitUntil([&] { return desktop().FocusedWindow() == *box; }));
  desktop().Key("Return");
  const std::optional<int> status = launcher.WaitForExit();
  ASSERT_TRUE(status);
  ASSERT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 1);
}

// A hostile scale in the environment with the start-up error box: the box is
// drawn at what fits the screen of 1024 x 768 (twice the box at scale 1), no
// larger and no crash.
TEST_F(StartupErrorTest, TheErrorBoxOfAHostileScaleFitsTheScreen) {
  DeepLauncher deep(INSTALL_ENTERPRISE);
  int widthAtOne = 0;
  for (const char* scale : {"1", "999", "1000000000", "99999999999999999999"}) {
    SCOPED_TRACE(std::string("GDK_SCALE ") + scale);
    e2e::Program& launcher = desktop().Start(deep.Path(), {}, {std::string("GDK_SCALE=") + scale});
    std::optional<e2e::WindowId> box;
    ASSERT_TRUE(desktop().WaitUntil([&] {
      return (box = desktop().FindViewable(launcher.Pid(), "_NET_WM_WINDOW_TYPE_DIALOG")).has_value();
    })) << launcher.Stderr();
    const e2e::ScreenRect frame = desktop().FrameBounds(*box);
    EXPECT_GE(frame.x, 0);
    EXPECT_GE(frame.y, 0);
    EXPECT_LE(frame.x + frame.width, 1024);
    EXPECT_LE(frame.y + frame.height, 768);
    if (widthAtOne == 0)
      widthAtOne = desktop().ClientBounds(*box).width;
    else
      EXPECT_GE(desktop().ClientBounds(*box).width, 2 * widthAtOne - 2);
    ASSERT_TRUE(desktop().WaitUntil([&] { return desktop().FocusedWindow() == *box; }));
    desktop().Key("Return");
    const std::optional<int> status = launcher.WaitForExit();
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << launcher.Stderr();
  }
}

}  // namespace
}  // namespace launcher_e2e
