// The built launcher of each edition on a real desktop: started from a copy of
// the demo disc, pointed at and clicked with xdotool, judged by what the X
// server shows and by what the demo installers and the opener recorded.
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/Desktop.h"
#include "tests/launcher-e2e/DiscCopy.h"
#include "tests/launcher-e2e/EnterpriseHotSpots.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace launcher_e2e {
namespace {

using namespace std::chrono_literals;
using e2e::ScreenRect;
using e2e::WindowId;

// Thin regular strokes are smoothed, so few of their pixels are pure yellow:
// count every pixel where red and green stand far above blue.
bool IsHighlightYellow(unsigned long pixel) {
  const int red = int(pixel >> 16 & 0xFF), green = int(pixel >> 8 & 0xFF), blue = int(pixel & 0xFF);
  return red >= 0xC0 && green >= 0xC0 && blue <= 0x40;
}

// The base window's three hot spots, where the Zarnex window keeps them.
const HotSpot kZarnexOrvane{"Orvane", {124, 104, 91, 27}, "", nullptr};
const HotSpot kZarnexRegister{"Register", {462, 250, 115, 22}, "", nullptr};
const HotSpot kZarnexBrowse{"Browse", {510, 276, 107, 27}, "", nullptr};

// Bare picture in every edition's window: no hot spot, no label, no hint.
constexpr int kBareX = 640;
constexpr int kBareY = 15;

class LauncherDesktopTest : public e2e::DesktopTest {
 protected:
  // Lays out the disc and starts its launcher from a folder outside it, with
  // the pointer parked away from the window; waits until the window manager
  // has centred the window.
  void StartLauncher(const char* program, Associations associations,
                     const std::vector<std::string>& removedFolders = {},
                     const std::vector<std::string>& locale = {}) {
    disc_.emplace(DEMO_DISC, program, associations);
    for (const std::string& folder : removedFolders) std::filesystem::remove_all(disc_->Path(folder));
    desktop().MovePointer(1, 1);
    std::vector<std::string> environment = disc_->Environment();
    environment.insert(environment.end(), locale.begin(), locale.end());
    launcher_ = &desktop().Start("env", {"-C", disc_->Elsewhere(), disc_->Launcher()}, environment);
    const std::optional<WindowId> window = desktop().WaitForWindow(launcher_->Pid());
    ASSERT_TRUE(window) << launcher_->Stderr();
    window_ = *window;
    ASSERT_TRUE(desktop().WaitUntilCentred(window_)) << "the window was never centred";
    client_ = desktop().ClientBounds(window_);
  }

  ScreenRect OnScreen(const SpotArea& inClient) const {
    return {client_.x + inClient.left, client_.y + inClient.top, inClient.width, inClient.height};
  }

  int HighlightedPixels(const HotSpot& spot) {
    const ScreenRect area = OnScreen(spot.bounds);
    XImage* image = XGetImage(desktop().X(), DefaultRootWindow(desktop().X()), area.x, area.y,
                              unsigned(area.width), unsigned(area.height), AllPlanes, ZPixmap);
    if (image == nullptr) return 0;
    int count = 0;
    for (int y = 0; y < area.height; ++y)
      for (int x = 0; x < area.width; ++x) count += IsHighlightYellow(XGetPixel(image, x, y));
    XDestroyImage(image);
    return count;
  }

  // The pixels of `spot`'s area as the screen shows them, row by row.
  std::vector<unsigned long> Picture(const HotSpot& spot) {
    const ScreenRect area = OnScreen(spot.bounds);
    XImage* image = XGetImage(desktop().X(), DefaultRootWindow(desktop().X()), area.x, area.y,
                              unsigned(area.width), unsigned(area.height), AllPlanes, ZPixmap);
    std::vector<unsigned long> pixels;
    if (image == nullptr) return pixels;
    for (int y = 0; y < area.height; ++y)
      for (int x = 0; x < area.width; ++x) pixels.push_back(XGetPixel(image, x, y));
    XDestroyImage(image);
    return pixels;
  }

  // Waits until `spot` shows `expected`; says how many pixels still differ when it does not.
  ::testing::AssertionResult Shows(const HotSpot& spot, const std::vector<unsigned long>& expected) {
    std::vector<unsigned long> now;
    if (desktop().WaitUntil([&] { return (now = Picture(spot)) == expected; }))
      return ::testing::AssertionSuccess();
    std::size_t differing = 0;
    for (std::size_t i = 0; i < std::min(now.size(), expected.size()); ++i) differing += now[i] != expected[i];
    return ::testing::AssertionFailure() << differing << " of " << expected.size() << " pixels differ";
  }

  bool HintShows(const std::string& text) {
    return desktop().WaitUntil([&] {
      for (WindowId hint : desktop().ViewableTooltips())
        if (desktop().TextProperty(hint, "_NET_WM_NAME") == text) return true;
      return false;
    });
  }

  std::pair<int, int> PointerPosition() {
    Window root = 0, child = 0;
    int x = 0, y = 0, inWindowX = 0, inWindowY = 0;
    unsigned buttons = 0;
    XQueryPointer(desktop().X(), DefaultRootWindow(desktop().X()), &root, &child, &x, &y, &inWindowX,
                  &inWindowY, &buttons);
    return {x, y};
  }

  void PointAt(const HotSpot& spot) {
    const ScreenRect area = OnScreen(spot.bounds);
    desktop().MovePointer(area.CenterX(), area.CenterY());
  }

  // Rests the pointer on bare picture until no hint is up: a hint left
  // showing could lie over the next hot spot and take the pointer from it.
  void RestOnPicture() {
    // xdotool waits for a motion, and a move to where the pointer is makes none.
    if (PointerPosition() != std::pair(client_.x + kBareX, client_.y + kBareY))
      desktop().MovePointer(client_.x + kBareX, client_.y + kBareY);
    ASSERT_TRUE(desktop().WaitUntil([&] { return desktop().ViewableTooltips().empty(); }));
  }

  void ClickOn(const HotSpot& spot) {
    ASSERT_NO_FATAL_FAILURE(RestOnPicture());
    PointAt(spot);
    desktop().Click();
  }

  // The installer's record: started as its full path, in its own folder, without arguments.
  InstallerStart StartOf(const HotSpot& spot) const {
    const std::string program = disc_->Path(spot.installer);
    return {program, std::filesystem::path(program).parent_path().string(), ""};
  }

  bool WaitForInstallerStarts(std::size_t count) {
    return desktop().WaitUntil([&] { return disc_->InstallerStarts().size() >= count; });
  }

  bool WaitForOpenerCalls(std::size_t count) {
    return desktop().WaitUntil([&] { return disc_->OpenerCalls().size() >= count; });
  }

  // The mount point of the file system holding the disc copy, as the system's own tool says.
  std::string DiscMountPoint() {
    e2e::Program findmnt("findmnt", {"--noheadings", "--output", "TARGET", "--target", disc_->Root()}, {});
    EXPECT_TRUE(findmnt.WaitForExit());
    std::string target = findmnt.Stdout();
    while (!target.empty() && target.back() == '\n') target.pop_back();
    EXPECT_FALSE(target.empty()) << findmnt.Stderr();
    return target;
  }

  std::optional<WindowId> ErrorBox() {
    return desktop().FindViewable(launcher_->Pid(), "_NET_WM_WINDOW_TYPE_DIALOG");
  }

  std::optional<DiscCopy> disc_;
  e2e::Program* launcher_ = nullptr;
  WindowId window_ = 0;
  ScreenRect client_;
};

TEST_F(LauncherDesktopTest, EnterpriseWindowLightsHintsAndStartsEveryHotSpot) {
  ASSERT_NO_FATAL_FAILURE(StartLauncher(INSTALL_ENTERPRISE, Associations::HtmlAndText));
  EXPECT_EQ(desktop().TextProperty(window_, "_NET_WM_NAME"),
            "Orvane Lanceur d'installation de la Suite Entreprise");
  EXPECT_EQ(client_.width, 657);
  EXPECT_EQ(client_.height, 335);

  for (const HotSpot& spot : kEnterpriseSpots) {
    SCOPED_TRACE(spot.name);
    ASSERT_NO_FATAL_FAILURE(RestOnPicture());
    EXPECT_EQ(HighlightedPixels(spot), 0);
    PointAt(spot);
    EXPECT_TRUE(desktop().WaitUntil([&] { return HighlightedPixels(spot) > 0; })) << "not highlighted";
    EXPECT_TRUE(HintShows(spot.hint));
    ASSERT_NO_FATAL_FAILURE(RestOnPicture());
    EXPECT_TRUE(desktop().WaitUntil([&] { return HighlightedPixels(spot) == 0; })) << "still highlighted";
  }

  std::vector<InstallerStart> expected;
  for (const HotSpot& spot : kEnterpriseSpots) {
    if (spot.installer == nullptr) continue;
    SCOPED_TRACE(spot.name);
    ASSERT_NO_FATAL_FAILURE(ClickOn(spot));
    expected.push_back(StartOf(spot));
    ASSERT_TRUE(WaitForInstallerStarts(expected.size()));
    EXPECT_EQ(disc_->InstallerStarts(), expected);
  }
  EXPECT_EQ(StartOf(EnterpriseSpot("Ferrox")), StartOf(EnterpriseSpot("LocalFerrox")));

  ASSERT_NO_FATAL_FAILURE(ClickOn(EnterpriseSpot("Register")));
  ASSERT_TRUE(WaitForOpenerCalls(1));
  ASSERT_NO_FATAL_FAILURE(ClickOn(EnterpriseSpot("Browse")));
  ASSERT_TRUE(WaitForOpenerCalls(2));
  EXPECT_EQ(disc_->OpenerCalls(),
            (std::vector<std::vector<std::string>>{{disc_->Path("Register.HTM")}, {DiscMountPoint()}}));
  EXPECT_EQ(disc_->InstallerStarts().size(), expected.size());
  EXPECT_FALSE(ErrorBox());
  EXPECT_TRUE(launcher_->Running());
}

// Each change of colour repaints the caption afresh, so however often it is
// pointed at, the spot looks as it did the first time, lit and unlit.
TEST_F(LauncherDesktopTest, HundredHighlightsLeaveTheSpotAsTheFirstDid) {
  ASSERT_NO_FATAL_FAILURE(StartLauncher(INSTALL_ENTERPRISE, Associations::HtmlAndText));
  const HotSpot& trovel = EnterpriseSpot("Trovel");
  const ScreenRect area = OnScreen(trovel.bounds);
  // Near the bottom edge: the hint opens below the pointer, off the spot.
  const auto pointAtBottom = [&] { desktop().MovePointer(area.CenterX(), area.y + area.height - 3); };

  pointAtBottom();
  ASSERT_TRUE(desktop().WaitUntil([&] { return HighlightedPixels(trovel) > 0; }));
  const std::vector<unsigned long> lit = Picture(trovel);
  ASSERT_NO_FATAL_FAILURE(RestOnPicture());
  ASSERT_TRUE(desktop().WaitUntil([&] { return HighlightedPixels(trovel) == 0; }));
  const std::vector<unsigned long> unlit = Picture(trovel);

  for (int pass = 1; pass <= 100; ++pass) {
    SCOPED_TRACE("pass " + std::to_string(pass));
    pointAtBottom();
    ASSERT_TRUE(Shows(trovel, lit));
    ASSERT_NO_FATAL_FAILURE(RestOnPicture());
    ASSERT_TRUE(Shows(trovel, unlit));
  }
}

// Keys only: Tab lights Orvane as the pointer does and Return starts its
// installer, the next Tab lights Trovel alone, Down, Shift+Tab and Space move
// and act likewise, the chosen spot's hint shows below it, and the pointer
// takes the light.
TEST_F(LauncherDesktopTest, TheKeysChooseAHotSpotLightItAndStartIt) {
  ASSERT_NO_FATAL_FAILURE(StartLauncher(INSTALL_ENTERPRISE, Associations::HtmlAndText));
  ASSERT_TRUE(desktop().WaitUntil([&] { return desktop().FocusedWindow() == window_; }));
  const auto litAlone = [&](const char* name) -> ::testing::AssertionResult {
    if (!desktop().WaitUntil([&] { return HighlightedPixels(EnterpriseSpot(name)) > 0; }))
      return ::testing::AssertionFailure() << name << " is not lit";
    for (const HotSpot& other : kEnterpriseSpots)
      if (other.name != std::string(name) && HighlightedPixels(other) > 0)
        return ::testing::AssertionFailure() << other.name << " is lit too";
    return ::testing::AssertionSuccess();
  };
  const HotSpot& orvane = EnterpriseSpot("Orvane");
  const HotSpot& trovel = EnterpriseSpot("Trovel");

  desktop().Key("Tab");
  EXPECT_TRUE(litAlone("Orvane"));
  const std::vector<unsigned long> litByKey = Picture(orvane);
  desktop().Key("Return");
  ASSERT_TRUE(WaitForInstallerStarts(1));
  EXPECT_EQ(disc_->InstallerStarts(), std::vector<InstallerStart>{StartOf(orvane)});

  desktop().Key("Tab");
  EXPECT_TRUE(litAlone("Trovel"));
  // After the hint's delay, Trovel's hint shows beside it, off Ferrox's caption below.
  EXPECT_TRUE(HintShows(trovel.hint));
  const std::vector<WindowId> hints = desktop().ViewableTooltips();
  ASSERT_EQ(hints.size(), 1u);
  const ScreenRect hint = desktop().ClientBounds(hints[0]);
  const ScreenRect trovelArea = OnScreen(trovel.bounds);
  EXPECT_EQ(hint.x, trovelArea.x + trovelArea.width + 4);
  EXPECT_EQ(hint.y, trovelArea.y);

  desktop().Key("Down");
  EXPECT_TRUE(litAlone("Ferrox"));
  desktop().Key("shift+Tab");
  EXPECT_TRUE(litAlone("Trovel"));
  desktop().Key("space");
  ASSERT_TRUE(WaitForInstallerStarts(2));
  EXPECT_EQ(disc_->InstallerStarts(), (std::vector<InstallerStart>{StartOf(orvane), StartOf(trovel)}));

  // The pointer takes the light, lit exactly as the key lit it, and the next
  // key moves on from where the pointer is.
  PointAt(orvane);
  EXPECT_TRUE(litAlone("Orvane"));
  EXPECT_TRUE(Shows(orvane, litByKey));
  PointAt(EnterpriseSpot("RemDebug"));
  EXPECT_TRUE(litAlone("RemDebug"));
  desktop().Key("Tab");
  EXPECT_TRUE(litAlone("ISX"));
  EXPECT_FALSE(ErrorBox());
}

// A disc without the Trovel folder, on a desktop with a text editor but no browser.
TEST_F(LauncherDesktopTest, AfterAMissingFolderEveryHotSpotWorksAndAltF4EndsWithZero) {
  ASSERT_NO_FATAL_FAILURE(StartLauncher(INSTALL_ENTERPRISE, Associations::TextOnly, {"Trovel"}));
  const HotSpot& trovel = EnterpriseSpot("Trovel");
  ASSERT_NO_FATAL_FAILURE(ClickOn(trovel));
  std::optional<WindowId> box;
  ASSERT_TRUE(desktop().WaitUntil([&] { return (box = ErrorBox()).has_value(); }));
  EXPECT_EQ(desktop().TransientFor(*box), window_);
  EXPECT_EQ(desktop().TextProperty(*box, "WM_NAME"), "Install");

  // The main window takes no pointer while the box is up; a hot spot the box
  // leaves uncovered neither lights up nor hints.
  const HotSpot& browse = EnterpriseSpot("Browse");
  const ScreenRect boxFrame = desktop().FrameBounds(*box);
  const ScreenRect browseArea = OnScreen(browse.bounds);
  ASSERT_TRUE(browseArea.y >= boxFrame.y + boxFrame.height || browseArea.x >= boxFrame.x + boxFrame.width)
      << "the box covers Browse";
  PointAt(browse);
  EXPECT_FALSE(desktop().WaitUntil([&] { return HighlightedPixels(browse) > 0; }, 1500ms));
  EXPECT_TRUE(desktop().ViewableTooltips().empty());

  ASSERT_TRUE(desktop().WaitUntil([&] { return desktop().FocusedWindow() == *box; }));
  desktop().Key("Return");
  ASSERT_TRUE(desktop().WaitUntil([&] { return !desktop().IsOnScreen(*box); }));
  EXPECT_TRUE(disc_->InstallerStarts().empty());

  std::vector<InstallerStart> expected;
  for (const HotSpot& spot : kEnterpriseSpots) {
    if (spot.installer == nullptr || &spot == &trovel) continue;
    SCOPED_TRACE(spot.name);
    ASSERT_NO_FATAL_FAILURE(ClickOn(spot));
    expected.push_back(StartOf(spot));
    ASSERT_TRUE(WaitForInstallerStarts(expected.size()));
    EXPECT_EQ(disc_->InstallerStarts(), expected);
  }
  EXPECT_EQ(HighlightedPixels(trovel), 0) << "the highlight from before the box stayed";

  ASSERT_NO_FATAL_FAILURE(ClickOn(EnterpriseSpot("Register")));
  ASSERT_TRUE(WaitForOpenerCalls(1));
  ASSERT_NO_FATAL_FAILURE(ClickOn(browse));
  ASSERT_TRUE(WaitForOpenerCalls(2));
  EXPECT_EQ(disc_->OpenerCalls(),
            (std::vector<std::vector<std::string>>{{disc_->Path("Register.TXT")}, {DiscMountPoint()}}));

  ASSERT_TRUE(desktop().WaitUntil([&] { return desktop().FocusedWindow() == window_; }));
  desktop().Key("alt+F4");
  const std::optional<int> status = launcher_->WaitForExit();
  ASSERT_TRUE(status) << "still running after Alt+F4";
  ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
  EXPECT_EQ(WEXITSTATUS(*status), 0) << launcher_->Stderr();
}

TEST_F(LauncherDesktopTest, ZarnexOrvaneAndRegisterDoNothingWhileBrowseWorks) {
  ASSERT_NO_FATAL_FAILURE(StartLauncher(INSTALL_ZARNEX, Associations::HtmlAndText));
  EXPECT_EQ(desktop().TextProperty(window_, "_NET_WM_NAME"), "Lanceur");
  EXPECT_EQ(client_.height, 461);
  ASSERT_NO_FATAL_FAILURE(ClickOn(kZarnexOrvane));
  ASSERT_NO_FATAL_FAILURE(ClickOn(kZarnexRegister));
  ASSERT_NO_FATAL_FAILURE(ClickOn(kZarnexBrowse));
  // The clicks are handled in order, so once Browse has acted the other two have too.
  ASSERT_TRUE(WaitForOpenerCalls(1));
  EXPECT_EQ(disc_->OpenerCalls(), (std::vector<std::vector<std::string>>{{DiscMountPoint()}}));
  EXPECT_TRUE(disc_->InstallerStarts().empty());
  EXPECT_FALSE(ErrorBox());
  EXPECT_TRUE(launcher_->Running());
}

TEST_F(LauncherDesktopTest, BaseEditionIsCaptionedLanceur) {
  ASSERT_NO_FATAL_FAILURE(StartLauncher(INSTALL_BASE, Associations::HtmlAndText));
  EXPECT_EQ(desktop().TextProperty(window_, "_NET_WM_NAME"), "Lanceur");
  EXPECT_EQ(desktop().TextProperty(window_, "WM_NAME"), "Lanceur");
  EXPECT_EQ(client_.width, 656);
  EXPECT_EQ(client_.height, 335);
}

// The language the environment asks for, as the window shows it: its caption
// and a hot spot's hint.
struct LanguageCase {
  std::vector<std::string> locale;
  const char* caption;
  const char* orvaneHint;
};

class LanguageDesktopTest : public LauncherDesktopTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageDesktopTest, TheWindowSpeaksTheLanguageTheEnvironmentAsksFor) {
  ASSERT_NO_FATAL_FAILURE(StartLauncher(INSTALL_ENTERPRISE, Associations::HtmlAndText, {}, GetParam().locale));
  EXPECT_EQ(desktop().TextProperty(window_, "_NET_WM_NAME"), GetParam().caption);
  ASSERT_NO_FATAL_FAILURE(RestOnPicture());
  PointAt(EnterpriseSpot("Orvane"));
  EXPECT_TRUE(HintShows(GetParam().orvaneHint));
}

const LanguageCase kFrench{{}, "Orvane Lanceur d'installation de la Suite Entreprise",
                           "Nécessite 275 Mo d'espace disque pour l'installation complète"};
const LanguageCase kEnglish{{}, "Orvane Enterprise Suite Setup Launcher",
                            "Requires 275 MB of disk space for a full installation"};
const LanguageCase kGerman{{}, "Orvane Setup-Starter der Enterprise-Suite",
                           "Benötigt 275 MB Speicherplatz für die vollständige Installation"};
const LanguageCase kSpanish{{}, "Orvane Lanzador de instalación de la Suite Empresarial",
                            "Requiere 275 MB de espacio en disco para la instalación completa"};
const LanguageCase kItalian{{}, "Orvane Avvio dell'installazione della Suite Enterprise",
                            "Richiede 275 MB di spazio su disco per l'installazione completa"};

LanguageCase With(const LanguageCase& language, std::vector<std::string> locale) {
  LanguageCase c = language;
  c.locale = std::move(locale);
  return c;
}

INSTANTIATE_TEST_SUITE_P(
    Environments, LanguageDesktopTest,
    ::testing::Values(With(kFrench, {"LANG=fr_FR.UTF-8"}), With(kFrench, {"LANG=C"}),
                      With(kFrench, {"LANG=pt_BR.UTF-8"}), With(kEnglish, {"LANG=en_US.UTF-8"}),
                      With(kGerman, {"LANG=de_DE.UTF-8"}), With(kSpanish, {"LC_MESSAGES=es_ES.UTF-8"}),
                      With(kItalian, {"LANG=fr_FR.UTF-8", "LANGUAGE=it:en"}),
                      With(kEnglish, {"LANG=fr_FR.UTF-8", "LC_ALL=en_GB.UTF-8"}),
                      With(kEnglish, {"LANG=fr_FR.UTF-8", "LANGUAGE=en"})),
    [](const ::testing::TestParamInfo<LanguageCase>& c) {
      std::string name;
      for (const std::string& variable : c.param.locale)
        for (char ch : variable) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

}  // namespace
}  // namespace launcher_e2e
