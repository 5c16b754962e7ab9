// Each edition's Install.exe started from a disc in a drive of its own and
// driven like a user: pointed at and clicked through the input queue, closed
// with Alt+F4, judged by its windows, the screen and what the stub programs
// of the disc recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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
      [](HWND child, LPARAM found) -> BOOL {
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

// Run alone in a prefix set to 192 dots per inch (tests/win32/CMakeLists.txt):
// the window doubles, and Orvane lights and starts where the doubled window
// draws it, beyond where the single-size window would have it.
TEST_F(LauncherUnderWineTest, OnADenseScreenTheWindowDoublesAndOrvaneStartsWhereItIsDrawn) {
  ASSERT_NO_FATAL_FAILURE(StartLauncher("Enterprise"));
  const SIZE client = launcher_->ClientSize();
  EXPECT_EQ(client.cx, 1314);
  EXPECT_EQ(client.cy, 670);

  const SpotArea orvane = EnterpriseSpot("Orvane").bounds;
  const SpotArea doubled{2 * orvane.left, 2 * orvane.top, 2 * orvane.width, 2 * orvane.height};
  ASSERT_NO_FATAL_FAILURE(RestOnPicture());
  EXPECT_TRUE(Unlit(doubled));
  launcher_->PointAt(doubled.left + doubled.width - 4, doubled.top + doubled.height - 4);
  EXPECT_TRUE(Lit(doubled));
  ASSERT_NO_FATAL_FAILURE(ClickOn(doubled));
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
    const char* spot;
    const char* message;
  };
  // The last folder missing is "file not found", a folder above it "path not found".
  const Case cases[] = {
      {"RDebug", "RemDebug", "Fichier introuvable."},
      {"Ferrox5", "Ferrox", "Nom de fichier incorrect."},
  };
  ASSERT_NO_FATAL_FAILURE(StartLauncher("Enterprise"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spot);
    disc_->Remove(c.removed);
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

}  // namespace
}  // namespace win32_stubs
