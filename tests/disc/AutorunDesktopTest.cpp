// The disc as a user meets it: the image mounted through FUSE, autorun.sh run
// the way the desktop's autorun prompt runs it ("/bin/sh autorun.sh" in the
// medium's root), and the launcher it brings up starting the installers from
// the medium, browsing the medium and opening its registration document.
#include <string>
#include <vector>

#include "tests/disc/MediumDesktopTest.h"
#include "tests/disc/MountedImage.h"

namespace disc_test {
namespace {

using e2e::ScreenRect;

class AutorunDesktopTest : public MediumDesktopTest {
 protected:
  MountedImage disc_{DEMO_IMAGE};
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
