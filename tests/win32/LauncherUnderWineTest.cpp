// Each edition's Install.exe started from a disc in a drive of its own and
// driven like a user: pointed at and clicked through the input queue, closed
// with Alt+F4, judged by its windows, the screen and what the stub programs
// of the disc recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/launcher-e2e/EnterpriseHotSpots.h"
#include "tests/win32/DiscDrive.h"
#include "tests/win32/DocumentAssociation.h"
#include "tests/win32/LauncherSession.h"
#include "tests/win32/StubRecords.h"
#include "tests/win32/WaitUntil.h"

namespace win32_stubs {
namespace {

namespace fs = std::filesystem;

using launcher_e2e::EnterpriseSpot;
using launcher_e2e::HotSpot;
using launcher_e2e::kEnterpriseSpots;
using launcher_e2e::SpotArea;

// The session's own kind of rectangle.
ClientArea InClient(const SpotArea& area) {
  return {area.left, area.top, area.width, area.height};
}

// `relative` to the disc with the system's separators.
std::string OnDisc(std::string relative) {
  std::replace(relative.begin(), relative.end(), '/', '\\');
  return relative;
}

// Bare picture in every edition's window: no hot spot, no label, no hint.
constexpr int kBareX = 640;
constexpr int kBareY = 15;

// The text of a message box: its one static control with text (the icon's has none).
std::string MessageText(HWND box) {
  std::string text;
  EnumChildWindows(
      box,
      [](HWND child, LPARAM found) CALLBACK -> BOOL {
        wchar_t name[16] = {};
        GetClassNameW(child, name, 16);
        if (_wcsicmp(name, L"Static") != 0 || GetWindowTextLengthW(child) == 0) return TRUE;
        *reinterpret_cast<std::string*>(found) = WindowText(child);
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&text));
  return text;
}

// What a record says about where a program started: its path and folder.
using Start = std::pair<std::string, std::string>;

class LauncherUnderWineTest : public ::testing::Test {
 protected:
  LauncherUnderWineTest() : recordInto_(records_.Path()) {}

  void StartLauncher(const std::string& edition) {
    disc_.emplace(edition);
    launcher_.emplace(disc_->Path("Install.exe"), elsewhere_.Path().string());
  }

  // Rests the pointer on bare picture until no hint shows: a hint left up
  // would lie over the screen that the next look reads.
  void RestOnPicture() {
    launcher_->PointAt(kBareX, kBareY);
    ASSERT_TRUE(WaitUntil([&] { return !launcher_->VisibleHint(); })) << "a hint stayed up";
  }

  // Raises the error box with a click on RemDebug, its folder removed, rests
  // the pointer on the box long enough for Wine to see it leave the window,
  // brings it back onto RemDebug and closes the box with the keyboard.
  void CloseTheBoxOverRemDebug() {
    disc_->Remove("RDebug");
    const HotSpot raiser = EnterpriseSpot("RemDebug");
    ASSERT_NO_FATAL_FAILURE(ClickOn(raiser.bounds));
    HWND box = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (box = launcher_->ErrorBox()) != nullptr; })) << "no error box";
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == box; })) << "the box never came to the front";
    RECT boxFrame{};
    ASSERT_TRUE(GetWindowRect(box, &boxFrame));
    launcher_->PointAtScreen((boxFrame.left + boxFrame.right) / 2, boxFrame.top + 5);
    Sleep(700);
    launcher_->PointAt(InClient(raiser.bounds));
    launcher_->PressKey(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return !launcher_->ErrorBox() && IsWindowEnabled(launcher_->Window()); }));
  }

  // As a user would, clicks the error box's OK once the box has come to the
  // front: on a loaded machine a click sent while it is coming up can be lost.
  void ClickOk(HWND box) {
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == box; })) << "the box never came to the front";
    RECT ok{};
    ASSERT_TRUE(GetWindowRect(GetDlgItem(box, IDOK), &ok));
    launcher_->PointAtScreen((ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2);
    launcher_->Click();
  }

  void ClickOn(const SpotArea& area) {
    ASSERT_NO_FATAL_FAILURE(RestOnPicture());
    launcher_->PointAt(InClient(area));
    launcher_->Click();
  }

  // The hint window says `text` and the screen shows it drawn: its text is
  // also its name, and most of it is the system's hint background.
  ::testing::AssertionResult HintShows(const std::string& text) {
    std::optional<std::string> shown;
    double drawn = 0;
    if (WaitUntil([&] {
          return (shown = launcher_->VisibleHint()) == text && (drawn = launcher_->HintBackgroundShare()) > 0.5;
        }))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the hint last read \"" << shown.value_or("(none)") << "\", "
                                         << int(drawn * 100) << "% of it in the hint background";
  }

  bool Lit(const SpotArea& area) {
    return WaitUntil([&] { return launcher_->YellowPixels(InClient(area)) >= kLitPixels; });
  }
  bool Unlit(const SpotArea& area) {
    return WaitUntil([&] { return launcher_->YellowPixels(InClient(area)) == 0; });
  }

  // The records of `count` starts, taken away so that the next wait sees only new ones.
  std::vector<StubRecord> TakeRecords(std::size_t count) {
    std::vector<StubRecord> records = WaitForRecords(records_.Path(), count);
    for (const fs::directory_entry& entry : fs::directory_iterator(records_.Path()))
      if (entry.path().extension() == ".record") fs::remove(entry.path());
    return records;
  }

  static std::vector<Start> Starts(const std::vector<StubRecord>& records) {
    std::vector<Start> starts;
    for (const StubRecord& record : records) starts.emplace_back(record.program, record.directory);
    std::sort(starts.begin(), starts.end());
    return starts;
  }

  Start InstallerStart(const char* installer) const {
    const std::string program = disc_->Path(OnDisc(installer));
    return {program, program.substr(0, program.rfind('\\'))};
  }

  void CloseWithAltF4AndExpectExitZero() {
    // A click on bare picture makes the launcher the active window, as a user's would.
    ASSERT_NO_FATAL_FAILURE(ClickOn({kBareX, kBareY, 1, 1}));
    launcher_->PressAltF4();
    EXPECT_EQ(launcher_->WaitForExit(), std::optional<DWORD>(0));
  }

  // Fewer than this many yellow pixels is not a lit caption but noise.
  static constexpr int kLitPixels = 20;

  TemporaryFolder records_;
  TemporaryFolder elsewhere_;  // the launcher's working directory, off the disc
  TemporaryFolder viewer_;     // the stub that opens documents
  RecordStubsInto recordInto_;
  std::optional<DiscDrive> disc_;
  std::optional<LauncherSession> launcher_;  // ends before the disc is emptied
};

// One hot spot of each edition, pointed at and clicked; a click that must
// start nothing is followed by Browse, whose start shows that the launcher
// went on.
struct EditionCase {
  const char* edition;
  const char* caption;
  SIZE client;
  HotSpot spot;
  SpotArea browse;
};

class EditionTest : public LauncherUnderWineTest, public ::testing::WithParamInterface<EditionCase> {};

TEST_P(EditionTest, ShowsItsCaptionSizeAndAHotSpotThatLightsHintsAndStartsItsProgram) {
  const EditionCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartLauncher(c.edition));

  EXPECT_EQ(launcher_->Caption(), c.caption);
  const SIZE client = launcher_->ClientSize();
  EXPECT_EQ(client.cx, c.client.cx);
  EXPECT_EQ(client.cy, c.client.cy);

  ASSERT_NO_FATAL_FAILURE(RestOnPicture());
  EXPECT_TRUE(Unlit(c.spot.bounds));
  launcher_->PointAt(InClient(c.spot.bounds));
  EXPECT_TRUE(Lit(c.spot.bounds));
  EXPECT_TRUE(HintShows(c.spot.hint));
  ASSERT_NO_FATAL_FAILURE(RestOnPicture());
  EXPECT_TRUE(Unlit(c.spot.bounds));

  ASSERT_NO_FATAL_FAILURE(ClickOn(c.spot.bounds));
  ASSERT_NO_FATAL_FAILURE(ClickOn(c.browse));
  std::vector<Start> expected{{disc_->Path("Explorer.exe"), ""}};
  if (c.spot.installer) expected.push_back(InstallerStart(c.spot.installer));
  std::vector<Start> starts = Starts(TakeRecords(expected.size()));
  // The explorer inherits whatever folder the launcher last entered.
  for (Start& start : starts)
    if (start.first == disc_->Path("Explorer.exe")) start.second.clear();
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(starts, expected);

  ASSERT_NO_FATAL_FAILURE(CloseWithAltF4AndExpectExitZero());
}

const char* const kTheBasePrice = "Nécessite 180 Mo d'espace disque pour l'installation complète";

INSTANTIATE_TEST_SUITE_P(
    EachEdition, EditionTest,
    ::testing::Values(
        EditionCase{"Base", "Lanceur", {656, 335}, {"Orvane", {124, 104, 91, 27}, kTheBasePrice, "INSTALL/Setup.exe"},
                    {510, 276, 107, 27}},
        EditionCase{"Standard",
                    "Orvane Lanceur d'installation de la version Standard",
                    {656, 335},
                    {"Orvane", {100, 115, 113, 27}, "Nécessite 114 Mo d'espace disque pour l'installation complète",
                     "INSTALL/Setup.exe"},
                    {518, 277, 107, 27}},
        EditionCase{"Professional",
                    "Orvane Lanceur d'installation de la version Professionnelle",
                    {656, 335},
                    {"ISX", {72, 275, 353, 24}, "InstallShield Express Custom Edition pour Orvane",
                     "ISXPRESS/Setupex.exe"},
                    {504, 276, 121, 27}},
        EditionCase{"Enterprise", "Orvane Lanceur d'installation de la Suite Entreprise", {657, 335},
                    EnterpriseSpot("LocalFerrox"), EnterpriseSpot("Browse").bounds},
        // The Zarnex window keeps the base's hot spots; a click on its product does nothing.
        EditionCase{"Zarnex", "Lanceur", {656, 461}, {"Orvane", {124, 104, 91, 27}, kTheBasePrice, nullptr},
                    {510, 276, 107, 27}}),
    [](const ::testing::TestParamInfo<EditionCase>& edition) { return std::string(edition.param.edition); });

TEST_F(LauncherUnderWineTest, EveryEnterpriseHotSpotLightsWhilePointedAtAndShowsItsHint) {
  ASSERT_NO_FATAL_FAILURE(StartLauncher("Enterprise"));
  for (const HotSpot& spot : kEnterpriseSpots) {
    SCOPED_TRACE(spot.name);
    ASSERT_NO_FATAL_FAILURE(RestOnPicture());
    launcher_->PointAt(InClient(spot.bounds));
    EXPECT_TRUE(Lit(spot.bounds));
    EXPECT_TRUE(HintShows(spot.hint));
    // Only the spot under the pointer is lit.
    for (const HotSpot& other : kEnterpriseSpots) {
      if (&other == &spot) continue;
      EXPECT_EQ(launcher_->YellowPixels(InClient(other.bounds)), 0) << other.name;
    }
  }
  ASSERT_NO_FATAL_FAILURE(RestOnPicture());
  for (const HotSpot& spot : kEnterpriseSpots) EXPECT_TRUE(Unlit(spot.bounds)) << spot.name;
}

// Run alone in prefixes set to 192 and to 144 dots per inch
// (tests/win32/CMakeLists.txt): the window grows by the screen's scale, twice
// or one and a half times, and Orvane lights and starts where the scaled
// window draws it, beyond where the single-size window would have it.
TEST_F(LauncherUnderWineTest, OnADenseScreenTheWindowGrowsAndOrvaneStartsWhereItIsDrawn) {
  const struct {
    int dpi;
    SIZE client;
    SpotArea orvane;
  } screens[] = {
      {192, {1314, 670}, {220, 208, 214, 56}},
      {144, {986, 503}, {165, 156, 161, 42}},
  };
  HDC screenDc = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screenDc, LOGPIXELSX);
  ReleaseDC(nullptr, screenDc);
  const auto screen =
      std::find_if(std::begin(screens), std::end(screens), [&](const auto& s) { return s.dpi == dpi; });
  ASSERT_NE(screen, std::end(screens)) << "a prefix of " << dpi << " dots per inch";

  ASSERT_NO_FATAL_FAILURE(StartLauncher("Enterprise"));
  const SIZE client = launcher_->ClientSize();
  EXPECT_EQ(client.cx, screen->client.cx);
  EXPECT_EQ(client.cy, screen->client.cy);

  const SpotArea scaled = screen->orvane;
  ASSERT_NO_FATAL_FAILURE(RestOnPicture());
  EXPECT_TRUE(Unlit(scaled));
  launcher_->PointAt(scaled.left + scaled.width - 3, scaled.top + scaled.height - 3);
  EXPECT_TRUE(Lit(scaled));
  ASSERT_NO_FATAL_FAILURE(ClickOn(scaled));
  EXPECT_EQ(Starts(TakeRecords(1)), std::vector<Start>{InstallerStart("INSTALL/Setup.exe")});
  ASSERT_NO_FATAL_FAILURE(CloseWithAltF4AndExpectExitZero());
}

TEST_F(LauncherUnderWineTest, EachEnterpriseInstallerStartsFromItsFolderWithANormalWindow) {
  ASSERT_NO_FATAL_FAILURE(StartLauncher("Enterprise"));
  std::vector<Start> expected;
  for (const HotSpot& spot : kEnterpriseSpots) {
    if (!spot.installer) continue;
    ASSERT_NO_FATAL_FAILURE(ClickOn(spot.bounds));
    expected.push_back(InstallerStart(spot.installer));
  }
  std::sort(expected.begin(), expected.end());

  const std::vector<StubRecord> records = TakeRecords(expected.size());
  EXPECT_EQ(Starts(records), expected);
  for (const StubRecord& record : records) {
    // Without a command line the system makes one of the program's path;
    // Wine puts it in quotes, Windows passes it as it is.
    EXPECT_TRUE(record.commandLine == record.program || record.commandLine == '"' + record.program + '"')
        << record.commandLine;
    EXPECT_EQ(record.flags, static_cast<unsigned long>(STARTF_USESHOWWINDOW | STARTF_FORCEONFEEDBACK));
    EXPECT_EQ(record.show, SW_SHOWNORMAL);
  }
}

// After an installer's click the launcher's current folder is that
// installer's, and "D:" alone would name it: the explorer is given the root.
TEST_F(LauncherUnderWineTest, BrowsingRunsTheExplorerBesideTheLauncherOnItsDrivesRootMaximised) {
  ASSERT_NO_FATAL_FAILURE(StartLauncher("Enterprise"));
  ASSERT_NO_FATAL_FAILURE(ClickOn(EnterpriseSpot("Orvane").bounds));
  ASSERT_EQ(TakeRecords(1).size(), 1u);
  ASSERT_NO_FATAL_FAILURE(ClickOn(EnterpriseSpot("Browse").bounds));

  const std::vector<StubRecord> records = TakeRecords(1);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].program, disc_->Path("Explorer.exe"));
  EXPECT_EQ(records[0].commandLine, "Explorer " + disc_->Drive() + "\\");
  EXPECT_EQ(records[0].show, SW_SHOWMAXIMIZED);
}

// A disc copied under a folder whose name the ANSI code page cannot spell,
// or so deep that an installer's path passes MAX_PATH (its folder stays
// short of it): the installer starts from its folder all the same.
TEST_F(LauncherUnderWineTest, AnInstallerStartsFromADiscUnderAnyFolderName) {
  struct Case {
    const char* name;
    std::string under;
  };
  const Case cases[] = {
      {"outside the code page", "\xE3\x83\x87\xE3\x82\xA3\xE3\x82\xB9\xE3\x82\xAF\\"},  // ディスク
      {"past MAX_PATH", std::string(240, 'L') + "\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    disc_.emplace("Enterprise", c.under);
    launcher_.emplace(disc_->Path("Install.exe"), elsewhere_.Path().string());
    ASSERT_NO_FATAL_FAILURE(ClickOn(EnterpriseSpot("Ferrox").bounds));
    const std::vector<StubRecord> records = TakeRecords(1);
    ASSERT_EQ(records.size(), 1u);
    // Wine may give a path that long in its short (8.3) spelling.
    const auto [program, folder] = InstallerStart("Ferrox5/Ferrox/Setup.exe");
    EXPECT_TRUE(SameFile(records[0].program, program)) << records[0].program;
    EXPECT_TRUE(SameFile(records[0].directory, folder)) << records[0].directory;
    EXPECT_EQ(launcher_->ErrorBox(), nullptr);
    launcher_.reset();
  }
}

TEST_F(LauncherUnderWineTest, RegisteringOpensTheHtmlDocumentOrWithoutAProgramForItTheTextOne) {
  // The prefix made for the tests associates neither type (mshtml is left out
  // and Wine registers no text editor for .txt), so each case adds its own;
  // on Windows both are associated and the "without" case would first have to
  // take the association for .htm away.
  ASSERT_FALSE(DocumentAssociation::Exists(".htm")) << "the prefix already opens .htm documents";
  ASSERT_FALSE(DocumentAssociation::Exists(".txt")) << "the prefix already opens .txt documents";
  const std::string viewer = (viewer_.Path() / "Viewer.exe").string();
  InstallStub(viewer);
  struct Case {
    const char* associated;
    const char* document;
    int show;
  };
  const Case cases[] = {
      {".htm", "Register.HTM", SW_SHOWMAXIMIZED},
      {".txt", "Register.TXT", SW_SHOW},
  };
  ASSERT_NO_FATAL_FAILURE(StartLauncher("Enterprise"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    const DocumentAssociation association(c.associated, viewer);
    ASSERT_NO_FATAL_FAILURE(ClickOn(EnterpriseSpot("Register").bounds));
    const std::vector<StubRecord> records = TakeRecords(1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].program, viewer);
    EXPECT_NE(records[0].commandLine.find(disc_->Path(c.document)), std::string::npos) << records[0].commandLine;
    EXPECT_EQ(records[0].show, c.show);
  }
}

TEST_F(LauncherUnderWineTest, AMissingFolderIsReportedInTheErrorBoxAndTheLauncherGoesOn) {
  struct Case {
    const char* removed;
    bool fileInItsPlace;
    const char* spot;
    const char* message;
  };
  // The last folder missing is "file not found", a folder above it "path not
  // found"; a file in the folder's place has no message of the launcher's
  // own, and the system's words follow its number.
  const Case cases[] = {
      {"RDebug", false, "RemDebug", "Fichier introuvable."},
      {"Ferrox5", false, "Ferrox", "Nom de fichier incorrect."},
      {"ISXPRESS", true, "ISX", "Erreur E/S 267. Nom de répertoire non valide."},
  };
  ASSERT_NO_FATAL_FAILURE(StartLauncher("Enterprise"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spot);
    disc_->Remove(c.removed);
    if (c.fileInItsPlace) std::ofstream(disc_->Path(c.removed)) << "pas un dossier";
    ASSERT_NO_FATAL_FAILURE(ClickOn(EnterpriseSpot(c.spot).bounds));

    HWND box = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (box = launcher_->ErrorBox()) != nullptr; })) << "no error box";
    EXPECT_EQ(WindowText(box), "Install");
    EXPECT_EQ(MessageText(box), c.message);
    EXPECT_FALSE(IsWindowEnabled(launcher_->Window())) << "the launcher takes clicks under its error box";

    ASSERT_NO_FATAL_FAILURE(ClickOk(box));
    ASSERT_TRUE(WaitUntil([&] { return !launcher_->ErrorBox() && IsWindowEnabled(launcher_->Window()); }));

    ASSERT_NO_FATAL_FAILURE(ClickOn(EnterpriseSpot("Trovel").bounds));
    EXPECT_EQ(Starts(TakeRecords(1)), std::vector<Start>{InstallerStart("Trovel/trovel.exe")});
  }
}

// Wine finds that the pointer has left by looking where it is now and then,
// and the window stops it looking while the pointer rests: the window enters
// straight onto a hot spot as on X11, a jump out after a rest clears the
// light, and so does a leave with no move inside after the error box.
TEST_F(LauncherUnderWineTest, ThePointerLightsAHotSpotItEntersOntoAndItsLeaveClearsItEvenAfterTheBox) {
  ASSERT_NO_FATAL_FAILURE(StartLauncher("Enterprise"));
  RECT frame{};
  ASSERT_TRUE(GetWindowRect(launcher_->Window(), &frame));
  ASSERT_GE(frame.left, 20) << "no room left of the window";
  const POINT outside{frame.left - 10, (frame.top + frame.bottom) / 2};
  const HotSpot orvane = EnterpriseSpot("Orvane");

  ASSERT_NO_FATAL_FAILURE(RestOnPicture());
  launcher_->PointAt(InClient(orvane.bounds));
  ASSERT_TRUE(Lit(orvane.bounds));
  Sleep(1500);
  launcher_->PointAtScreen(outside.x, outside.y);
  EXPECT_TRUE(Unlit(orvane.bounds)) << "after a rest";
  // Back in before or after Wine has looked and seen the pointer gone.
  for (const int pause : {0, 50, 150, 300, 450, 700}) {
    SCOPED_TRACE("outside for " + std::to_string(pause) + " ms");
    launcher_->PointAtScreen(outside.x, outside.y);
    Sleep(DWORD(pause));
    launcher_->PointAt(InClient(orvane.bounds));
    EXPECT_TRUE(Lit(orvane.bounds));
    EXPECT_TRUE(HintShows(orvane.hint));
    // Past Wine's next look at the pointer, the spot is still lit.
    Sleep(600);
    EXPECT_GE(launcher_->YellowPixels(InClient(orvane.bounds)), kLitPixels);
  }

  // While the box is open the pointer rests on it long enough for Wine to
  // see it leave the window, then goes back to the spot that raised the box,
  // and the box is closed with the keyboard: a jump out of the window, with
  // no move inside, leaves the spot unlit and no hint up.
  ASSERT_NO_FATAL_FAILURE(CloseTheBoxOverRemDebug());
  launcher_->PointAtScreen(outside.x, outside.y);
  EXPECT_TRUE(Unlit(EnterpriseSpot("RemDebug").bounds));
  EXPECT_TRUE(WaitUntil([&] { return !launcher_->VisibleHint(); })) << "the hint stayed up";
}

// The same box closed over its spot: the spot under the still pointer lights
// at once. Disabled: on a starved X server (CI under load) Wine sometimes
// never tells the launcher that the still pointer is over the window again
// (2 of about 8 loaded runs, with a fix for stale moves in place); the cause
// is not found yet.
TEST_F(LauncherUnderWineTest, DISABLED_TheStillPointerLightsItsSpotWhenTheBoxCloses) {
  ASSERT_NO_FATAL_FAILURE(StartLauncher("Enterprise"));
  ASSERT_NO_FATAL_FAILURE(RestOnPicture());
  ASSERT_NO_FATAL_FAILURE(CloseTheBoxOverRemDebug());
  EXPECT_TRUE(Lit(EnterpriseSpot("RemDebug").bounds));
}

// Keys only, once a click on bare picture has made the launcher the active
// window: Tab lights Orvane and Return starts its installer, the next Tab
// lights Trovel alone, Down, Shift+Tab and Space move and act likewise, the
// chosen spot's hint shows below it, and the pointer takes the light.
TEST_F(LauncherUnderWineTest, TheKeysChooseAHotSpotLightItAndStartIt) {
  ASSERT_NO_FATAL_FAILURE(StartLauncher("Enterprise"));
  ASSERT_NO_FATAL_FAILURE(ClickOn({kBareX, kBareY, 1, 1}));
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == launcher_->Window(); }));
  const auto litAlone = [&](const char* name) -> ::testing::AssertionResult {
    if (!Lit(EnterpriseSpot(name).bounds)) return ::testing::AssertionFailure() << name << " is not lit";
    for (const HotSpot& other : kEnterpriseSpots)
      if (other.name != std::string(name) && launcher_->YellowPixels(InClient(other.bounds)) > 0)
        return ::testing::AssertionFailure() << other.name << " is lit too";
    return ::testing::AssertionSuccess();
  };

  launcher_->PressKey(VK_TAB);
  EXPECT_TRUE(litAlone("Orvane"));
  launcher_->PressKey(VK_RETURN);
  EXPECT_EQ(Starts(TakeRecords(1)), std::vector<Start>{InstallerStart("INSTALL/Setup.exe")});

  launcher_->PressKey(VK_TAB);
  EXPECT_TRUE(litAlone("Trovel"));
  // After the hint's delay, Trovel's hint shows beside it, off Ferrox's caption below.
  const HotSpot& trovel = EnterpriseSpot("Trovel");
  EXPECT_TRUE(HintShows(trovel.hint));
  const std::optional<RECT> hint = launcher_->HintBounds();
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->left, trovel.bounds.left + trovel.bounds.width + 4);
  EXPECT_EQ(hint->top, trovel.bounds.top);

  launcher_->PressKey(VK_DOWN);
  EXPECT_TRUE(litAlone("Ferrox"));
  launcher_->PressKey(VK_TAB, true);
  EXPECT_TRUE(litAlone("Trovel"));
  launcher_->PressKey(VK_SPACE);
  EXPECT_EQ(Starts(TakeRecords(1)), std::vector<Start>{InstallerStart("Trovel/trovel.exe")});

  // The pointer takes the light, and the next key moves on from where it is.
  launcher_->PointAt(InClient(EnterpriseSpot("RemDebug").bounds));
  EXPECT_TRUE(litAlone("RemDebug"));
  launcher_->PressKey(VK_TAB);
  EXPECT_TRUE(litAlone("ISX"));
  ASSERT_NO_FATAL_FAILURE(CloseWithAltF4AndExpectExitZero());
}

// Run on an English system only (see CMakeLists.txt): the window, its hints
// and its error box speak English.
TEST_F(LauncherUnderWineTest, InEnglishTheWindowHintsAndErrorsSpeakEnglish) {
  ASSERT_NO_FATAL_FAILURE(StartLauncher("Enterprise"));
  EXPECT_EQ(launcher_->Caption(), "Orvane Enterprise Suite Setup Launcher");
  ASSERT_NO_FATAL_FAILURE(RestOnPicture());
  launcher_->PointAt(InClient(EnterpriseSpot("Orvane").bounds));
  EXPECT_TRUE(HintShows("Requires 275 MB of disk space for a full installation"));

  disc_->Remove("RDebug");
  ASSERT_NO_FATAL_FAILURE(ClickOn(EnterpriseSpot("RemDebug").bounds));
  HWND box = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (box = launcher_->ErrorBox()) != nullptr; })) << "no error box";
  EXPECT_EQ(MessageText(box), "File not found.");
  ASSERT_NO_FATAL_FAILURE(ClickOk(box));
  ASSERT_TRUE(WaitUntil([&] { return !launcher_->ErrorBox() && IsWindowEnabled(launcher_->Window()); }));
  ASSERT_NO_FATAL_FAILURE(CloseWithAltF4AndExpectExitZero());
}

// Run on a German system only (see CMakeLists.txt): a language the program
// carries beyond French and English is chosen from the user's interface
// language alike.
TEST_F(LauncherUnderWineTest, InGermanTheWindowHintsAndErrorsSpeakGerman) {
  ASSERT_NO_FATAL_FAILURE(StartLauncher("Enterprise"));
  EXPECT_EQ(launcher_->Caption(), "Orvane Setup-Starter der Enterprise-Suite");
  ASSERT_NO_FATAL_FAILURE(RestOnPicture());
  launcher_->PointAt(InClient(EnterpriseSpot("Orvane").bounds));
  EXPECT_TRUE(HintShows("Benötigt 275 MB Speicherplatz für die vollständige Installation"));

  disc_->Remove("RDebug");
  ASSERT_NO_FATAL_FAILURE(ClickOn(EnterpriseSpot("RemDebug").bounds));
  HWND box = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (box = launcher_->ErrorBox()) != nullptr; })) << "no error box";
  EXPECT_EQ(MessageText(box), "Datei nicht gefunden.");
  ASSERT_NO_FATAL_FAILURE(ClickOk(box));
  ASSERT_TRUE(WaitUntil([&] { return !launcher_->ErrorBox() && IsWindowEnabled(launcher_->Window()); }));
  ASSERT_NO_FATAL_FAILURE(CloseWithAltF4AndExpectExitZero());
}

}  // namespace
}  // namespace win32_stubs
