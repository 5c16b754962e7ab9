// The demo disc's stand-in installers as a newcomer meets them: each product
// clicked in the launcher that autorun.sh brings up shows a small window
// titled with the product in whole, correct French, whichever of the
// desktop's dialog tools draws it. A title read back as anything else (the
// UTF-8 bytes taken for Latin-1, an accent dropped) fails.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/disc/MediumDesktopTest.h"
#include "tests/disc/MountedImage.h"
#include "tests/launcher-e2e/EnterpriseHotSpots.h"

namespace disc_test {
namespace {

using e2e::ScreenRect;
using e2e::WindowId;

class DemoInstallerDesktopTest : public MediumDesktopTest {
 protected:
  // The medium's environment with the installers' windows shown, drawn by `tool`.
  std::vector<std::string> ShowingEnvironment(const std::string& tool) const {
    std::vector<std::string> environment = Environment();
    std::erase(environment, "LAUNCHER_DEMO_QUIET=1");
    environment.push_back("LAUNCHER_DEMO_DIALOG=" + tool);
    return environment;
  }

  // A managed window not among `known` whose title, in both its forms, is `title`.
  std::optional<WindowId> WaitForTitledWindow(const std::string& title, const std::vector<WindowId>& known) {
    std::optional<WindowId> found;
    desktop().WaitUntil([&] {
      for (WindowId window : desktop().ClientWindows()) {
        if (std::ranges::find(known, window) == known.end() &&
            desktop().TextProperty(window, "WM_NAME") == title)
          found = window;
      }
      return found.has_value();
    });
    return found;
  }

  // Closes the message the keyboard's way, as its OK button would.
  void Dismiss(WindowId window) {
    desktop().Key("Return");
    EXPECT_TRUE(desktop().WaitUntil([&] {
      const std::vector<WindowId> clients = desktop().ClientWindows();
      return std::ranges::find(clients, window) == clients.end();
    }));
  }

  MountedImage disc_{DEMO_IMAGE};
};

TEST_F(DemoInstallerDesktopTest, EachProductClickedShowsItsInstallationTitledInFrench) {
  const struct {
    const char* spot;
    const char* title;
  } cases[] = {
      {"Orvane", "Installation d'Orvane"},
      {"Trovel", "Installation de Trovel"},
      {"Ferrox", "Installation de Ferrox 5.5"},
      {"LocalFerrox", "Installation de Ferrox 5.5"},
      {"RemDebug", "Installation du serveur de débogage distant"},
      {"ISX", "Installation d'InstallShield Express"},
  };
  // xmessage is the tool every desktop has, and the one that cannot draw UTF-8.
  e2e::Program& launcher =
      desktop().Start("env", {"-C", disc_.Root(), "/bin/sh", "autorun.sh"}, ShowingEnvironment("xmessage"));
  const std::optional<WindowId> main = desktop().WaitForWindow(launcher.Pid());
  ASSERT_TRUE(main) << launcher.Stderr();
  const ScreenRect client = desktop().ClientBounds(*main);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spot);
    const launcher_e2e::SpotArea spot = launcher_e2e::EnterpriseSpot(c.spot).bounds;
    const std::vector<WindowId> before = desktop().ClientWindows();
    ClickOn(client, {spot.left, spot.top, spot.width, spot.height});
    const std::optional<WindowId> message = WaitForTitledWindow(c.title, before);
    ASSERT_TRUE(message) << launcher.Stderr();
    Dismiss(*message);
  }
  EXPECT_TRUE(launcher.Running());
}

TEST_F(DemoInstallerDesktopTest, ZenityShowsTheTitleInBothItsForms) {
  ASSERT_EQ(access("/usr/bin/zenity", X_OK), 0) << "zenity is missing: scripts/test installs it";
  const std::string title = "Installation du serveur de débogage distant";
  e2e::Program& installer = desktop().Start(
      "env", {"-C", disc_.Path("RDebug"), disc_.Path("RDebug/Setup.exe")}, {"LAUNCHER_DEMO_DIALOG=zenity"});
  const std::optional<WindowId> message = WaitForTitledWindow(title, {});
  ASSERT_TRUE(message) << installer.Stdout() << installer.Stderr();
  EXPECT_EQ(desktop().TextProperty(*message, "_NET_WM_NAME"), title);
  Dismiss(*message);
  EXPECT_TRUE(installer.WaitForExit(std::chrono::seconds(10)).has_value());
}

}  // namespace
}  // namespace disc_test
