// The disc as a user meets it: the image mounted through FUSE, autorun.sh run
// the way the desktop's autorun prompt runs it ("/bin/sh autorun.sh" in the
// medium's root), and the launcher it brings up starting the installers from
// the medium, browsing the medium and opening its registration document.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/disc/MountedImage.h"
#include "tests/e2e/Desktop.h"

namespace disc_test {
namespace {

namespace fs = std::filesystem;
using e2e::ScreenRect;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& text,
               fs::perms perms = fs::perms::owner_read | fs::perms::owner_write) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
  fs::permissions(path, perms);
}

// Where the enterprise window's hot spots lie in its client area.
constexpr ScreenRect kOrvane{110, 104, 107, 28};
constexpr ScreenRect kRegister{461, 250, 117, 22};
constexpr ScreenRect kBrowse{508, 276, 121, 27};

class AutorunDesktopTest : public e2e::DesktopTest {
 protected:
  // The desktop around the launcher: a stand-in for its opener that records
  // each call's arguments on one line, a browser for HTML, and the demo
  // installers' record.
  void SetUp() override {
    e2e::DesktopTest::SetUp();
    scratch_ = fs::temp_directory_path() / ("autorun-" + std::to_string(getpid()));
    fs::create_directories(scratch_);
    WriteFile(scratch_ / "bin/xdg-open", "#!/bin/sh\necho \"$@\" >>\"$OPENER_LOG\"\n", fs::perms::owner_all);
    WriteFile(scratch_ / "data/applications/navigateur.desktop",
              "[Desktop Entry]\nType=Application\nName=Navigateur\nExec=true %u\n");
    WriteFile(scratch_ / "config/mimeapps.list", "[Default Applications]\ntext/html=navigateur.desktop\n");
  }
  void TearDown() override {
    e2e::DesktopTest::TearDown();
    std::error_code ignored;
    fs::remove_all(scratch_, ignored);
  }

  std::vector<std::string> Environment() const {
    const char* path = std::getenv("PATH");
    return {"PATH=" + (scratch_ / "bin").string() + ":" + (path ? path : "/usr/bin:/bin"),
            "XDG_CONFIG_HOME=" + (scratch_ / "config").string(),
            "XDG_DATA_HOME=" + (scratch_ / "data").string(),
            "XDG_DATA_DIRS=" + (scratch_ / "no-data").string(),
            "XDG_CURRENT_DESKTOP=",
            "OPENER_LOG=" + (scratch_ / "opener.log").string(),
            "LAUNCHER_DEMO_LOG=" + (scratch_ / "installers.log").string(),
            "LAUNCHER_DEMO_QUIET=1"};
  }

  void ClickOn(const ScreenRect& client, const ScreenRect& spot) {
    desktop().MovePointer(client.x + spot.CenterX(), client.y + spot.CenterY());
    desktop().Click();
  }

  // Waits until `log` has `lines` whole lines; returns them.
  std::string WaitForLines(const std::string& log, int lines) {
    std::string text;
    desktop().WaitUntil([&] {
      text = ReadFile(scratch_ / log);
      return std::count(text.begin(), text.end(), '\n') >= lines;
    });
    return text;
  }

  MountedImage disc_{DEMO_IMAGE};
  fs::path scratch_;
};

TEST_F(AutorunDesktopTest, AutorunBringsUpTheLauncherWhichWorksFromTheMedium) {
  e2e::Program& launcher =
      desktop().Start("env", {"-C", disc_.Root(), "/bin/sh", "autorun.sh"}, Environment());
  const std::optional<e2e::WindowId> window = desktop().WaitForWindow(launcher.Pid());
  ASSERT_TRUE(window) << launcher.Stderr();
  EXPECT_EQ(desktop().TextProperty(*window, "_NET_WM_NAME"),
            "Orvane Lanceur d'installation de la Suite Entreprise");

  // The window system's icon comes in the sizes drawn for it at build time.
  const std::vector<long> icon = desktop().LongProperty(*window, "_NET_WM_ICON");
  std::vector<long> sizes;
  for (std::size_t at = 0; at + 1 < icon.size(); at += 2 + std::size_t(icon[at] * icon[at + 1]))
    sizes.push_back(icon[at]);
  EXPECT_EQ(sizes, (std::vector<long>{16, 32, 48, 64}));

  const ScreenRect client = desktop().ClientBounds(*window);
  ClickOn(client, kOrvane);
  EXPECT_EQ(WaitForLines("installers.log", 1),
            disc_.Path("INSTALL/Setup.exe") + "\t" + disc_.Path("INSTALL") + "\t\n");

  ClickOn(client, kRegister);
  ASSERT_FALSE(WaitForLines("opener.log", 1).empty());
  ClickOn(client, kBrowse);
  EXPECT_EQ(WaitForLines("opener.log", 2), disc_.Path("Register.HTM") + "\n" + disc_.Root() + "\n");
  EXPECT_TRUE(launcher.Running());
}

}  // namespace
}  // namespace disc_test
