// The disc as publishers fill it, met on Linux: its installers are Windows
// programs. With Wine on the search path each installer of the enterprise
// window starts through it, in its own folder; without Wine a click says, in
// the error box, that the installer is a Windows program.
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/Desktop.h"
#include "tests/launcher-e2e/DiscCopy.h"
#include "tests/launcher-e2e/EnterpriseHotSpots.h"

namespace launcher_e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using e2e::ScreenRect;
using e2e::WindowId;

// How the Windows path `path` ends, in the Unix spelling of `relative`.
bool EndsAs(const std::string& path, std::string relative) {
  std::ranges::replace(relative, '/', '\\');
  return path.ends_with("\\" + relative);
}

class WindowsInstallerDesktopTest : public e2e::DesktopTest {
 protected:
  void SetUp() override {
    e2e::DesktopTest::SetUp();
    disc_.emplace(DEMO_DISC, INSTALL_ENTERPRISE, Associations::HtmlAndText);
    // A Windows path cannot hold a double quote, and Wine cannot open a
    // program below a folder whose name has one: the disc goes without.
    root_ = fs::path(disc_->Root()).parent_path() / "Disque d'Orvane 1";
    fs::rename(disc_->Root(), root_);
    for (const HotSpot& spot : kEnterpriseSpots) {
      if (spot.installer == nullptr) continue;
      fs::copy_file(WINDOWS_INSTALLER, root_ / spot.installer, fs::copy_options::overwrite_existing);
    }
  }
  void TearDown() override {
    // What Wine left running in the prefix goes with its server.
    if (wineStarted_) e2e::Program("wineserver", {"-k"}, WineEnvironment()).WaitForExit(60s);
    e2e::DesktopTest::TearDown();
  }

  static std::vector<std::string> WineEnvironment() {
    // No prompts to install the .NET and HTML engines: the tests run offline.
    return {"WINEPREFIX=" WINE_PREFIX, "WINEDEBUG=-all", "WINEDLLOVERRIDES=mscoree,mshtml="};
  }

  // Starts the launcher from the disc with `changes` (NAME=value) replacing
  // or adding to the disc's environment.
  void StartLauncher(const std::vector<std::string>& changes) {
    std::vector<std::string> all = disc_->Environment();
    for (const std::string& change : changes) {
      const std::string name = change.substr(0, change.find('=') + 1);
      std::erase_if(all, [&](const std::string& entry) { return entry.starts_with(name); });
      all.push_back(change);
    }
    desktop().MovePointer(1, 1);
    launcher_ = &desktop().Start("env", {"-C", disc_->Elsewhere(), (root_ / "Install").string()}, all);
    const std::optional<WindowId> window = desktop().WaitForWindow(launcher_->Pid());
    ASSERT_TRUE(window) << launcher_->Stderr();
    window_ = *window;
    ASSERT_TRUE(desktop().WaitUntilCentred(window_));
  }

  void ClickOn(const HotSpot& spot) {
    const ScreenRect client = desktop().ClientBounds(window_);
    desktop().MovePointer(client.x + spot.bounds.left + spot.bounds.width / 2,
                          client.y + spot.bounds.top + spot.bounds.height / 2);
    desktop().Click();
  }

  std::optional<DiscCopy> disc_;
  fs::path root_;  // the disc's root
  e2e::Program* launcher_ = nullptr;
  WindowId window_ = 0;
  bool wineStarted_ = false;
};

TEST_F(WindowsInstallerDesktopTest, EachInstallerStartsThroughWineInItsFolder) {
  // The prefix is made once, before the clicks, as a user's first Wine start would.
  wineStarted_ = true;
  e2e::Program& boot = desktop().Start("wineboot", {"--init"}, WineEnvironment());
  ASSERT_TRUE(boot.WaitForExit(300s).has_value()) << "Wine's prefix was not made in time";

  ASSERT_NO_FATAL_FAILURE(StartLauncher(WineEnvironment()));
  std::size_t clicks = 0;
  for (const HotSpot& spot : kEnterpriseSpots) {
    if (spot.installer == nullptr) continue;
    SCOPED_TRACE(spot.name);
    ClickOn(spot);
    ++clicks;
    ASSERT_TRUE(desktop().WaitUntil([&] { return disc_->InstallerStarts().size() == clicks; }, 120s))
        << launcher_->Stderr();
    const InstallerStart start = disc_->InstallerStarts().back();
    EXPECT_TRUE(EndsAs(start.program, spot.installer)) << start;
    EXPECT_TRUE(EndsAs(start.folder, fs::path(spot.installer).parent_path().string())) << start;
    EXPECT_EQ(start.arguments, "") << start;
  }
  EXPECT_TRUE(launcher_->Running());
}

TEST_F(WindowsInstallerDesktopTest, WithoutWineTheErrorBoxSaysItIsAWindowsProgram) {
  // A search path without Wine on it.
  ASSERT_NO_FATAL_FAILURE(StartLauncher({"PATH=/nonexistent"}));
  ClickOn(EnterpriseSpot("Orvane"));
  std::optional<WindowId> box;
  ASSERT_TRUE(desktop().WaitUntil([&] {
    return (box = desktop().FindViewable(launcher_->Pid(), "_NET_WM_WINDOW_TYPE_DIALOG")).has_value();
  }));
  ASSERT_TRUE(desktop().WaitUntil([&] { return desktop().FocusedWindow() == *box; }));
  desktop().Key("Return");
  ASSERT_TRUE(desktop().WaitUntil([&] { return !desktop().IsOnScreen(*box); }));
  EXPECT_TRUE(disc_->InstallerStarts().empty());
  EXPECT_TRUE(launcher_->Running());
}

}  // namespace
}  // namespace launcher_e2e
