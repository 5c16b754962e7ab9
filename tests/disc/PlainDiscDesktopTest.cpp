// A disc mastered as plain ISO 9660, without Rock Ridge or Joliet, as the
// oldest discs are: its names come out in lower case ("install/setup.exe"),
// and the launcher finds the folders and documents it looks for whatever
// their letter case, as the system such discs were made for does.
#include <sys/wait.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/disc/MediumDesktopTest.h"
#include "tests/disc/MountedImage.h"

namespace disc_test {
namespace {

namespace fs = std::filesystem;

class PlainDiscDesktopTest : public MediumDesktopTest {
 protected:
  void SetUp() override {
    MediumDesktopTest::SetUp();
    const std::string image = (scratch_ / "plain.iso").string();
    e2e::Program master(MASTER_IMAGE, {"--plain", "ORVANE_ENT", image, DISC_ROOT, DEMO_CONTENT}, {});
    const std::optional<int> status = master.WaitForExit(std::chrono::seconds(60));
    ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << master.Stderr();
    // Without Rock Ridge a disc carries no modes; the kernel's driver shows
    // every file as readable and executable by all, and so does this mount.
    disc_.emplace(image, std::vector<std::string>{"-o", "umask=0222"});
  }
  void TearDown() override {
    // The launcher runs from the disc, which stays busy until the desktop has
    // stopped it: unmounted first, it would stay mounted for good.
    MediumDesktopTest::TearDown();
    disc_.reset();
  }

  std::optional<MountedImage> disc_;
};

TEST_F(PlainDiscDesktopTest, ClicksFindTheInstallerAndTheDocumentInLowerCase) {
  ASSERT_TRUE(fs::exists(disc_->Path("install/setup.exe")));
  ASSERT_FALSE(fs::exists(disc_->Path("INSTALL/Setup.exe"))) << "the names kept their letter case";

  e2e::Program& launcher =
      desktop().Start("env", {"-C", scratch_.string(), disc_->Path("install.x86_64")}, Environment());
  const std::optional<e2e::WindowId> window = desktop().WaitForWindow(launcher.Pid());
  ASSERT_TRUE(window) << launcher.Stderr();
  EXPECT_EQ(desktop().TextProperty(*window, "_NET_WM_NAME"),
            "Orvane Lanceur d'installation de la Suite Entreprise");

  const e2e::ScreenRect client = desktop().ClientBounds(*window);
  ClickOn(client, kOrvane);
  EXPECT_EQ(WaitForLines("installers.log", 1),
            disc_->Path("install/setup.exe") + "\t" + disc_->Path("install") + "\t\n");
  ClickOn(client, kRegister);
  ASSERT_FALSE(WaitForLines("opener.log", 1).empty());
  ClickOn(client, kBrowse);
  EXPECT_EQ(WaitForLines("opener.log", 2), disc_->Path("register.htm") + "\n" + disc_->Root() + "\n");
  EXPECT_FALSE(desktop().FindViewable(launcher.Pid(), "_NET_WM_WINDOW_TYPE_DIALOG")) << "an error box";
  EXPECT_TRUE(launcher.Running());
}

}  // namespace
}  // namespace disc_test
