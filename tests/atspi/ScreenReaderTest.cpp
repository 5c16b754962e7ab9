// The enterprise launcher as a screen reader meets it through AT-SPI: the
// test runs on a private session bus (ctest starts it under dbus-run-session),
// where the accessibility bus starts on demand, and reads the launcher with
// pyatspi, as assistive technology does (screen-reader.py).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/Desktop.h"
#include "tests/launcher-e2e/DiscCopy.h"
#include "tests/launcher-e2e/EnterpriseHotSpots.h"

namespace {

using namespace std::chrono_literals;
using launcher_e2e::Associations;
using launcher_e2e::DiscCopy;
using launcher_e2e::EnterpriseSpot;
using launcher_e2e::InstallerStart;
using launcher_e2e::kEnterpriseSpots;

const std::string kCaption = "Orvane Lanceur d'installation de la Suite Entreprise";
const std::string kPurpose = "Sélectionnez un produit à installer";

// What a screen reader says of each hot spot, in the order of kEnterpriseSpots:
// the captions without the spaces that place them.
constexpr const char* kSpokenNames[] = {
    "Orvane",
    "Trovel",
    "Ferrox 5.5",
    "Ferrox Local",
    "Serveur de débogage distant",
    "InstallShield Express Custom Edition pour Orvane",
    "Enregistrez-vous",
    "Parcourir le CD",
};

class ScreenReaderTest : public e2e::DesktopTest {
 protected:
  explicit ScreenReaderTest(int width = 1024, int height = 768) : e2e::DesktopTest(width, height) {}

  // Sets the desktop's accessibility status, then starts the launcher from
  // a copy of the demo disc and waits for its window.
  void StartLauncher(bool accessibility) {
    ASSERT_EQ(ScreenReader({"accessibility", accessibility ? "on" : "off"}), "");
    disc_.emplace(DEMO_DISC, INSTALL_ENTERPRISE, Associations::HtmlAndText);
    launcher_ = &desktop().Start("env", {"-C", disc_->Elsewhere(), disc_->Launcher()}, disc_->Environment());
    ASSERT_TRUE(desktop().WaitForWindow(launcher_->Pid())) << launcher_->Stderr();
  }

  // What screen-reader.py printed; a failure when it did not end well.
  std::string ScreenReader(const std::vector<std::string>& args) {
    std::vector<std::string> all{SCREEN_READER};
    all.insert(all.end(), args.begin(), args.end());
    e2e::Program& reader = desktop().Start(SYSTEM_PYTHON, all);
    const std::optional<int> status = reader.WaitForExit();
    EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << reader.Stderr();
    return reader.Stdout();
  }

  // Waits until the screen reader finds `name` the one focused choice.
  bool WaitForFocusOn(const std::string& name) {
    return desktop().WaitUntil([&] { return ScreenReader({"focused", kCaption}) == name + "\n"; });
  }

  // The libraries the launcher has mapped.
  std::string MappedLibraries() const {
    std::ifstream maps("/proc/" + std::to_string(launcher_->Pid()) + "/maps");
    return {std::istreambuf_iterator<char>(maps), {}};
  }

  std::optional<DiscCopy> disc_;
  e2e::Program* launcher_ = nullptr;
};

TEST_F(ScreenReaderTest, FindsTheWindowByCaptionItsLabelItsChoicesAndStartsOrvane) {
  ASSERT_NO_FATAL_FAILURE(StartLauncher(true));
  std::string expected = kCaption + "\tframe\t" + kPurpose + "\t\t-\n" + kPurpose + "\tlabel\t\t\t-\n";
  for (std::size_t i = 0; i < std::size(kSpokenNames); ++i)
    expected += std::string(kSpokenNames[i]) + "\tpush button\t" + kEnterpriseSpots[i].hint + "\tclick\t" +
                (i == 0 ? "focused" : "-") + "\n";
  EXPECT_EQ(ScreenReader({"read", kCaption}), expected);

  ASSERT_EQ(ScreenReader({"press", kCaption, "Orvane"}), "");
  const std::string installer = disc_->Path(EnterpriseSpot("Orvane").installer);
  ASSERT_TRUE(desktop().WaitUntil([&] { return !disc_->InstallerStarts().empty(); }));
  EXPECT_EQ(disc_->InstallerStarts(),
            (std::vector<InstallerStart>{
                {installer, std::filesystem::path(installer).parent_path().string(), ""}}));
  EXPECT_TRUE(launcher_->Running());
}

TEST_F(ScreenReaderTest, NamesTheApplicationAndTheActionInTheCataloguesLanguage) {
  ASSERT_NO_FATAL_FAILURE(StartLauncher(true));
  EXPECT_EQ(ScreenReader({"action", kCaption, "Trovel"}),
            "Orvane\nfr\nAppuyer\nLance ce que propose le choix\nReturn\n");
}

TEST_F(ScreenReaderTest, TheFocusFollowsTheKeyboardsChoiceAndMovesWhereTheScreenReaderAsks) {
  ASSERT_NO_FATAL_FAILURE(StartLauncher(true));
  // The first choice has the focus before any key lights it.
  EXPECT_EQ(ScreenReader({"focused", kCaption}), "Orvane\n");
  desktop().Key("Tab");
  EXPECT_TRUE(WaitForFocusOn("Orvane"));
  desktop().Key("Tab");
  EXPECT_TRUE(WaitForFocusOn("Trovel"));
  ASSERT_EQ(ScreenReader({"focus", kCaption, "Parcourir le CD"}), "");
  EXPECT_TRUE(WaitForFocusOn("Parcourir le CD"));
  desktop().Key("shift+Tab");
  EXPECT_TRUE(WaitForFocusOn("Enregistrez-vous"));
}

TEST_F(ScreenReaderTest, EachMoveOfTheChoiceIsToldAsTheFocusOfItsButton) {
  ASSERT_NO_FATAL_FAILURE(StartLauncher(true));
  e2e::Program& listener = desktop().Start(SYSTEM_PYTHON, {SCREEN_READER, "listen", kCaption});
  ASSERT_TRUE(listener.WaitForLine("ready")) << listener.Stderr();
  // The bridge learns of a new listener a moment after it asks: the keys
  // go on until the first focus is told, and from there each is.
  for (int i = 0; i < 10 && listener.Stdout().find("focus ") == std::string::npos; ++i) {
    desktop().Key("Tab");
    desktop().WaitUntil([&] { return listener.Stdout().find("focus ") != std::string::npos; }, 1s);
  }
  const std::size_t told = listener.Stdout().rfind("focus ");
  ASSERT_NE(told, std::string::npos) << listener.Stderr();
  const std::string first = listener.Stdout().substr(told + 6, listener.Stdout().find('\n', told) - told - 6);
  const auto at = std::find(std::begin(kSpokenNames), std::end(kSpokenNames), first);
  ASSERT_NE(at, std::end(kSpokenNames)) << first;
  const std::size_t next = std::size_t(at - std::begin(kSpokenNames) + 1) % std::size(kSpokenNames);
  desktop().Key("Tab");
  EXPECT_TRUE(listener.WaitForLine(std::string("focus ") + kSpokenNames[next])) << listener.Stdout();
}

TEST_F(ScreenReaderTest, LoadsTheToolkitOnlyWhenTheDesktopAsksForIt) {
  ASSERT_NO_FATAL_FAILURE(StartLauncher(true));
  // The launcher asks once its window is up and it has nothing to do.
  EXPECT_TRUE(desktop().WaitUntil([&] { return MappedLibraries().find("libatk-bridge-2.0") != std::string::npos; }));

  ASSERT_NO_FATAL_FAILURE(StartLauncher(false));
  // Time to ask and hear no: the answer comes within half a second.
  std::this_thread::sleep_for(1s);
  const std::string maps = MappedLibraries();
  EXPECT_EQ(maps.find("libatk"), std::string::npos);
  EXPECT_EQ(maps.find("libglib"), std::string::npos);
  EXPECT_EQ(maps.find("libdbus"), std::string::npos) << "the question's library stays loaded";
}

// The places a screen reader's review and a magnifier go to, at every scale
// the desktop may ask for: where the window draws each hot spot, its designed
// place times the scale, on the screen.
class ScreenReaderPlacesTest : public ScreenReaderTest, public ::testing::WithParamInterface<int> {
 protected:
  ScreenReaderPlacesTest() : ScreenReaderTest(2560, 1440) {}
};

TEST_P(ScreenReaderPlacesTest, ExtentsAreWhereTheHotSpotsAreDrawn) {
  const int scale = GetParam();
  ASSERT_EQ(ScreenReader({"accessibility", "on"}), "");
  disc_.emplace(DEMO_DISC, INSTALL_ENTERPRISE, Associations::HtmlAndText);
  std::vector<std::string> environment = disc_->Environment();
  environment.push_back("GDK_SCALE=" + std::to_string(scale));
  launcher_ = &desktop().Start("env", {"-C", disc_->Elsewhere(), disc_->Launcher()}, environment);
  const std::optional<e2e::WindowId> window = desktop().WaitForWindow(launcher_->Pid());
  ASSERT_TRUE(window && desktop().WaitUntilCentred(*window)) << launcher_->Stderr();
  const e2e::ScreenRect client = desktop().ClientBounds(*window);
  ASSERT_EQ(client.width, 657 * scale) << "the window is drawn at " << scale << "x";
  std::string expected;
  for (std::size_t i = 0; i < std::size(kSpokenNames); ++i) {
    const launcher_e2e::SpotArea& at = kEnterpriseSpots[i].bounds;
    expected += std::string(kSpokenNames[i]) + "\t" + std::to_string(client.x + at.left * scale) + "\t" +
                std::to_string(client.y + at.top * scale) + "\t" + std::to_string(at.width * scale) + "\t" +
                std::to_string(at.height * scale) + "\n";
  }
  EXPECT_EQ(ScreenReader({"places", kCaption}), expected);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScreenReaderPlacesTest, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& scale) { return std::to_string(scale.param) + "x"; });

}  // namespace
