// The launcher's windows as users meet them: captions, hot spots where they
// belong, texts built from the product name, and what each click starts.
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "hotspot/HotSpot.h"
#include "launcher/InstMain.h"
#include "launcher/StartupError.h"
#include "launcher/jpgform.h"
#include "os/Result.h"
#include "resources/Resources.h"
#include "tests/launcher/LauncherFixture.h"
#include "texts/LaunchTexts.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/display/DisplayUnavailable.h"
#include "ui/graphics/Surface.h"
#include "ui/pictures/JPEGImage.h"

namespace launcher::testing {
namespace {

using hotspot::THotSpot;

// Listed by hand: an edition added to TBuildEdition is passed over by the overlap test until it is
// added here too.
const TBuildEdition kAllEditions[] = {TBuildEdition::ebBase, TBuildEdition::ebEnterprise,
                                      TBuildEdition::ebProfessional, TBuildEdition::ebStandard,
                                      TBuildEdition::ebZarnex};

// At scale 1, and on screens that ask for 1.25, 1.5 and twice the pixels
// (the parameter counts quarters): every place is then that much farther, to
// the nearest pixel, and a hot spot answers where the scaled window draws it.
class ScaledLauncherTest : public LauncherTest, public ::testing::WithParamInterface<int> {};

// Quarters 4, 5, 6 and 8 are the scales 1, 1.25, 1.5 and 2. Each one runs every TEST_P of the
// fixture as a test of its own.
INSTANTIATE_TEST_SUITE_P(Scales, ScaledLauncherTest, ::testing::Values(4, 5, 6, 8),
                         [](const ::testing::TestParamInfo<int>& quarters) {
                           // GoogleTest takes only letters, digits and underscores in such a name,
                           // so it holds the count of quarters ("quarters5") and not "1.25".
                           return "quarters" + std::to_string(quarters.param);
                         });

// Goes through the hot spots in one window, one after the other: place and look first, then the
// highlight at the corner, the hint, and last the calls that a click leaves in the recording
// system.
TEST_P(ScaledLauncherTest, EnterpriseWindowMatchesItsLayoutAndEachClickStartsItsInstaller) {
  const ui::ScaleFactor scale = ui::ScaleFactor::FromQuarters(GetParam());
  // The scale is set before Start, so the window is created at it. ShownPixels covers the other
  // way, a window that changes scale after it is shown.
  backend.SetScale(scale);
  Start(TBuildEdition::ebEnterprise);
  EXPECT_EQ(window->Caption(), "Orvane Lanceur d'installation de la Suite Entreprise");
  // 821 x 419 at 1.25, 986 x 503 at 1.5.
  const ui::TSize client{scale.Apply(657), scale.Apply(335)};
  EXPECT_EQ(window->ClientWidth(), client.cx);
  EXPECT_EQ(window->ClientHeight(), client.cy);
  // The form and the window the back-end made for it keep their own sizes; both must have been
  // scaled, and by the same rounding.
  EXPECT_EQ(ui::HeadlessBackend::WindowOf(*window)->Settings().clientWidth, client.cx);
  EXPECT_EQ(ui::HeadlessBackend::WindowOf(*window)->Settings().clientHeight, client.cy);

  // Bounds are in pixels at scale 1. The calls are the whole record of one click, in order: the
  // folder is entered before the program in it starts. Register's list is empty because its call
  // is checked apart, below, and not because its click does nothing.
  const struct {
    const char* name;
    ui::TRect bounds;
    const char* caption;
    std::vector<std::string> calls;
  } spots[] = {
      {"Orvane",
       ui::Bounds(110, 104, 107, 28),
       "    Orvane",
       {"cd \"/media/cdrom/INSTALL\"",
        "start \"/media/cdrom/INSTALL/Setup.exe\" show=1 feedback=on name=\"Orvane\""}},
      {"Trovel",
       ui::Bounds(94, 138, 145, 29),
       "    Trovel",
       {"cd \"/media/cdrom/Trovel\"",
        "start \"/media/cdrom/Trovel/trovel.exe\" show=1 feedback=on name=\"Trovel\""}},
      {"Ferrox",
       ui::Bounds(84, 176, 165, 24),
       "    Ferrox 5.5",
       {"cd \"/media/cdrom/Ferrox5/Ferrox\"",
        "start \"/media/cdrom/Ferrox5/Ferrox/Setup.exe\" show=1 feedback=on name=\"Ferrox 5.5\""}},
      {"LocalFerrox",
       ui::Bounds(74, 209, 215, 28),
       "    Ferrox Local",
       {"cd \"/media/cdrom/Ferrox5/Ferrox\"",
        "start \"/media/cdrom/Ferrox5/Ferrox/Setup.exe\" show=1 feedback=on name=\"Ferrox Local\""}},
      {"RemDebug",
       ui::Bounds(70, 244, 269, 26),
       "    Serveur de débogage distant",
       {"cd \"/media/cdrom/RDebug\"",
        "start \"/media/cdrom/RDebug/Setup.exe\" show=1 feedback=on name=\"Serveur de débogage distant\""}},
      {"ISX",
       ui::Bounds(68, 280, 353, 24),
       "    InstallShield Express Custom Edition pour Orvane",
       {"cd \"/media/cdrom/ISXPRESS\"",
        "start \"/media/cdrom/ISXPRESS/Setupex.exe\" show=1 feedback=on name=\"InstallShield Express Custom "
        "Edition pour Orvane\""}},
      {"Register", ui::Bounds(461, 250, 117, 22), "  Enregistrez-vous", {}},
      {"Browse", ui::Bounds(508, 276, 121, 27), "   Parcourir le CD",
       {"run [\"xdg-open\" \"/media/cdrom\"] show=3"}},
  };
  for (const auto& spot : spots) {
    SCOPED_TRACE(spot.name);
    auto& control = dynamic_cast<THotSpot&>(Control(spot.name));
    // Left, top, width and height are each rounded by themselves, and the right edge follows from
    // them. At 1.25, Orvane's left 110 gives 138 and its width 107 gives 134, so it ends at 272;
    // scaling its right edge, 217, would give 271.
    const ui::TRect bounds = ui::Bounds(scale.Apply(spot.bounds.Left), scale.Apply(spot.bounds.Top),
                                        scale.Apply(spot.bounds.Width()), scale.Apply(spot.bounds.Height()));
    EXPECT_EQ(control.BoundsRect(), bounds);
    EXPECT_EQ(control.Caption(), spot.caption);
    EXPECT_EQ(control.Cursor(), ui::TCursor::crHandPoint);
    EXPECT_EQ(control.Font().Name(), "Verdana");
    EXPECT_EQ(control.Font().Height(), scale.Apply(-11));
    EXPECT_EQ(control.Font().Color(), ui::clWhite);
    // Just outside its bottom-right corner: not this control.
    backend.MovePointer(*window, bounds.Right, bounds.Bottom);
    app.ProcessMessages();
    EXPECT_FALSE(control.Highlighted());
    // Its last pixel inside: lit, and its hint comes at the window's scale.
    backend.MovePointer(*window, bounds.Right - 1, bounds.Bottom - 1);
    app.ProcessMessages();
    EXPECT_TRUE(control.Highlighted());
    // The back-end's time is moved on by hand, far enough for the hint to come, so the test does
    // not really wait.
    backend.Advance(std::chrono::milliseconds(600));
    app.ProcessMessages();
    EXPECT_EQ(backend.Hint().scale, scale);
    // The record grows over the whole test. Without clearing it here, each spot would be compared
    // with the calls of the spots before it as well.
    system.calls.clear();
    backend.Press();
    backend.Release();
    app.ProcessMessages();
    // Only the start of Register's call is fixed: rfind with position 0 matches nowhere but at the
    // front. The size is asserted first because calls[0] must exist to be read.
    if (std::string(spot.name) == "Register") {
      ASSERT_EQ(system.calls.size(), 1u);
      EXPECT_EQ(system.calls[0].rfind("open \"/media/cdrom/Register.HTM\" show=3", 0), 0u) << system.calls[0];
    } else {
      EXPECT_EQ(system.calls, spot.calls);
    }
  }
  // Checked once for all the clicks above: a box from any of them is still in the list here.
  EXPECT_TRUE(backend.ErrorBoxes().empty());
}

// Reads the hints straight after Start, with no pointer moved and no messages run, so they must be
// complete by the end of creation. ShowHint is checked with each text, since a control can hold a
// hint and have it turned off.
TEST_F(LauncherTest, HintsAreTheProductTextsBuiltAtCreation) {
  Start(TBuildEdition::ebEnterprise);
  const struct {
    const char* name;
    const char* hint;
  } hints[] = {
      {"Orvane", "Nécessite 275 Mo d'espace disque pour l'installation complète"},
      {"Trovel", "Outil de contrôle de source Quennel"},
      {"Ferrox", "Nécessite 10 Mo d'espace disque pour l'installation complète"},
      {"LocalFerrox", "Nécessite 36 Mo d'espace disque pour l'installation complète"},
      {"RemDebug", "Fichiers requis pour déboguer des applications sur une machine distante"},
      {"ISX", "InstallShield Express Custom Edition pour Orvane"},
      {"Register", "Utilisez le World Wide Web pour vous enregistrer Orvane auprès de Quennel"},
      {"Browse", "Parcourir le contenu du Orvane CD."},
  };
  for (const auto& h : hints) {
    EXPECT_EQ(Control(h.name).Hint(), h.hint) << h.name;
    EXPECT_TRUE(Control(h.name).ShowHint()) << h.name;
  }
}

// One edition's window, built on a headless back-end of its own.
struct BuiltWindow {
  // Start runs inside the constructor, so the creation handlers have already run when a test gets
  // the object. Without texts given, the window comes up in French.
  explicit BuiltWindow(TBuildEdition edition, texts::LaunchTexts texts = {})
      : launcher(backend, system, "/media/cdrom/Install", std::move(texts)), form(&launcher.Start(edition)) {}
  // The order of these members matters: they are built from top to bottom, and the launcher is
  // made from the system and the back-end, the form by the launcher. They go in reverse, so the
  // launcher ends while the two are still there.
  os::RecordingOsServices system;
  ui::HeadlessBackend backend;
  Launcher launcher;
  ui::TForm* form;
};

// The enterprise window's back buffer once moved to a screen of `scale`.
std::vector<std::uint32_t> ShownPixels(int scale, ui::TSize& size) {
  BuiltWindow built(TBuildEdition::ebEnterprise);
  built.form->Show();
  // The window is already up at its first scale, and the change reaches it as it would on a move
  // to another screen. The messages must run before the buffer is read, or it could still hold the
  // old drawing.
  built.backend.ChangeScale(*built.form, ui::ScaleFactor::Whole(scale));
  built.launcher.App().ProcessMessages();
  const ui::graphics::Surface& buffer = *built.form->BackBuffer();
  size = buffer.Size();
  std::vector<std::uint32_t> pixels;
  // Copied row by row because a row of the surface may be longer than the picture is wide. The
  // result has no such gaps: pixel (x, y) is at y * size.cx + x, which the comparison below counts
  // on.
  for (int y = 0; y < size.cy; ++y)
    pixels.insert(pixels.end(), buffer.Pixels() + std::ptrdiff_t(y) * buffer.Stride(),
                  buffer.Pixels() + std::ptrdiff_t(y) * buffer.Stride() + size.cx);
  return pixels;
}

// On a screen of twice the pixels the window is drawn anew, its text at twice
// the size and its picture from artwork made at that size. A copy enlarged
// point for point would repeat each pixel in a 2 x 2 block; drawn anew, the
// blocks where the single-size window has detail (a pixel unlike its right
// neighbour: an edge, not a step of a gradient) nearly never repeat it, yet on average each block has its
// pixel's colour, as the same picture should.
bool Unlike(std::uint32_t a, std::uint32_t b) {
  // Compares the three low bytes of the pixels one at a time and leaves out the top byte. One
  // channel 32 or more apart is enough: 0x40 against 0x60 is unlike, 0x40 against 0x5F is not.
  for (int shift : {0, 8, 16})
    if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) >= 32) return true;
  return false;
}

TEST(EditionWindows, TheDoubledWindowIsDrawnAnewNotEnlarged) {
  ui::TSize single, doubled;
  const std::vector<std::uint32_t> one = ShownPixels(1, single);
  const std::vector<std::uint32_t> two = ShownPixels(2, doubled);
  // Both sizes are asserted, not just expected: the loops index the doubled pixels by twice the
  // single place, and with any other size they could read past the end.
  ASSERT_EQ(single, (ui::TSize{657, 335}));
  ASSERT_EQ(doubled, (ui::TSize{1314, 670}));
  long detailed = 0, repeated = 0, difference = 0;
  const long blocks = long(single.cx) * single.cy;
  for (int y = 0; y < single.cy; ++y) {
    for (int x = 0; x < single.cx; ++x) {
      const std::uint32_t pixel = one[std::size_t(y) * single.cx + x];
      // The four pixels that cover (x, y) on the doubled screen. For (10, 3) they are (20, 6),
      // (21, 6), (20, 7) and (21, 7).
      const std::uint32_t block[] = {two[std::size_t(2 * y) * doubled.cx + 2 * x],
                                     two[std::size_t(2 * y) * doubled.cx + 2 * x + 1],
                                     two[std::size_t(2 * y + 1) * doubled.cx + 2 * x],
                                     two[std::size_t(2 * y + 1) * doubled.cx + 2 * x + 1]};
      // The last column has no right neighbour, and reading one would take the first pixel of the
      // next row, so it never counts as detail.
      if (x + 1 < single.cx && Unlike(one[std::size_t(y) * single.cx + x + 1], pixel)) {
        ++detailed;
        repeated += std::all_of(std::begin(block), std::end(block), [&](std::uint32_t p) { return p == pixel; });
      }
      // Every block counts here, with detail or without. The mean of its four pixels is set
      // against the single pixel, channel by channel; the division drops the fraction, so 100,
      // 101, 101 and 101 give 100.
      for (int shift : {0, 8, 16}) {
        int sum = 0;
        for (std::uint32_t p : block) sum += int(p >> shift & 0xFF);
        difference += std::abs(sum / 4 - int(pixel >> shift & 0xFF));
      }
    }
  }
  // Keeps the next check from passing for nothing: a blank window would have no detail to repeat.
  // Of the 657 * 335 = 220095 blocks, more than 2200 must have some.
  EXPECT_GT(detailed, blocks / 100);
  EXPECT_LT(repeated, detailed / 10) << "of " << detailed << " blocks with detail";
  // The sum runs over three channels of each block, hence 3 * blocks. The whole-number division
  // loses nothing here: the result is below 6 just when the true mean is.
  EXPECT_LT(difference / (3 * blocks), 6) << "mean difference per channel";
}

TEST(EditionWindows, EveryEditionHasItsCaptionAndProductName) {
  const struct {
    TBuildEdition edition;
    const char* caption;
    int clientWidth, clientHeight;
    std::vector<std::string> hotSpots;
  } editions[] = {
      {TBuildEdition::ebBase, "Lanceur", 656, 335, {"Browse", "Register", "Orvane"}},
      {TBuildEdition::ebStandard, "Orvane Lanceur d'installation de la version Standard", 656, 335,
       {"Browse", "Register", "Orvane"}},
      {TBuildEdition::ebProfessional, "Orvane Lanceur d'installation de la version Professionnelle", 656, 335,
       {"Browse", "Register", "Orvane", "ISX", "Ferrox"}},
      {TBuildEdition::ebEnterprise, "Orvane Lanceur d'installation de la Suite Entreprise", 657, 335,
       {"Browse", "Register", "Orvane", "ISX", "Ferrox", "RemDebug", "LocalFerrox", "Trovel"}},
      {TBuildEdition::ebZarnex, "Lanceur", 656, 461, {"Browse", "Register", "Orvane"}},
  };
  for (const auto& e : editions) {
    SCOPED_TRACE(e.caption);
    // ProductName outlives each window. Cleared here, it can only be right below if building this
    // edition has set it.
    ProductName.clear();
    BuiltWindow built(e.edition);
    const ui::TForm& form = *built.form;
    EXPECT_EQ(form.Caption(), e.caption);
    EXPECT_EQ(ProductName, "Orvane");
    EXPECT_EQ(form.ClientWidth(), e.clientWidth);
    EXPECT_EQ(form.ClientHeight(), e.clientHeight);
    std::vector<std::string> hotSpots;
    // Controls() runs from back to front, so the expected names check the stacking order as well
    // as which hot spots there are.
    for (ui::TControl* control : form.Controls())
      if (dynamic_cast<THotSpot*>(control)) hotSpots.push_back(control->Name());
    EXPECT_EQ(hotSpots, e.hotSpots);  // back to front: added ones above the inherited
    // The picture must be at the very back, or it would cover the controls that lie on it.
    EXPECT_EQ(form.Controls().front()->Name(), "Temple");
  }
}

// The programs below the disc's root that the disc's list, which publishers
// and scripts/make-disc read, names for `edition`.
std::set<std::string> ListedPrograms(const std::string& edition) {
  // The path comes from the build. If the list cannot be opened, the loop ends at once and the set
  // is empty, which fails the test for each edition that starts a program.
  std::ifstream list(EDITION_PROGRAMS);
  std::set<std::string> programs;
  std::string line;
  while (std::getline(list, line)) {
    // The test for an empty line comes first, since front() must not be called on an empty string.
    if (line.empty() || line.front() == '#') continue;
    std::istringstream words(line);
    std::string name;
    std::string program;
    // The first word of a line is the edition, the others are its programs, so a program's path
    // cannot hold a space. Several lines for one edition add up, and a line of another edition
    // adds nothing.
    words >> name;
    while (name == edition && words >> program) programs.insert(program);
  }
  return programs;
}

// Clicks the middle of every hot spot and compares what was started with the list, in both
// directions: a program missing from the list fails, and so does a listed one that no click
// starts.
TEST(EditionWindows, EachEditionStartsJustTheProgramsTheDiscsListNamesForIt) {
  const std::pair<TBuildEdition, const char*> editions[] = {
      {TBuildEdition::ebBase, "Base"},
      {TBuildEdition::ebEnterprise, "Enterprise"},
      {TBuildEdition::ebProfessional, "Professional"},
      {TBuildEdition::ebStandard, "Standard"},
      {TBuildEdition::ebZarnex, "Zarnex"},
  };
  const std::string started = "start \"/media/cdrom/";
  for (const auto& [edition, name] : editions) {
    SCOPED_TRACE(name);
    BuiltWindow built(edition);
    built.form->Show();
    built.launcher.App().ProcessMessages();
    for (ui::TControl* control : built.form->Controls()) {
      if (!dynamic_cast<THotSpot*>(control)) continue;
      const ui::TRect r = control->BoundsRect();
      built.backend.MovePointer(*built.form, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
      built.backend.Press();
      built.backend.Release();
      built.launcher.App().ProcessMessages();
    }
    // A set, because two hot spots may start the same program: Ferrox and LocalFerrox both run
    // Ferrox5/Ferrox/Setup.exe, so the six installers of the enterprise window give five entries.
    std::set<std::string> programs;
    for (const std::string& call : built.system.calls) {
      // Takes what stands between the disc's root and the closing quote: start
      // "/media/cdrom/INSTALL/Setup.exe" show=1 gives INSTALL/Setup.exe. Calls that enter a
      // folder, open a page or run the file manager do not begin this way and are left out.
      if (call.rfind(started, 0) == 0)
        programs.insert(call.substr(started.size(), call.find('"', started.size()) - started.size()));
    }
    EXPECT_EQ(programs, ListedPrograms(name));
  }
}

TEST(EditionWindows, NoTwoHotSpotsOverlapEachOtherOrTheLabel) {
  for (TBuildEdition edition : kAllEditions) {
    BuiltWindow built(edition);
    const ui::TForm& form = *built.form;
    std::vector<ui::TControl*> placed;
    // The picture is left out because it lies under everything, so it would overlap each of them.
    for (ui::TControl* control : form.Controls())
      if (dynamic_cast<THotSpot*>(control) || dynamic_cast<ui::TLabel*>(control)) placed.push_back(control);
    // Each pair is met once. Right and bottom edges lie outside a rectangle, so two that only
    // touch have an empty intersection and pass.
    for (std::size_t i = 0; i < placed.size(); ++i)
      for (std::size_t j = i + 1; j < placed.size(); ++j)
        EXPECT_TRUE(IsRectEmpty(IntersectRect(placed[i]->BoundsRect(), placed[j]->BoundsRect())))
            << form.Name() << ": " << placed[i]->Name() << " overlaps " << placed[j]->Name();
  }
}

TEST_F(LauncherTest, BaseWindowHoldsItsLabelPictureAndHotSpotsBackToFront) {
  Start(TBuildEdition::ebBase);
  std::vector<std::string> order;
  for (ui::TControl* control : window->Controls()) order.push_back(control->Name());
  EXPECT_EQ(order, (std::vector<std::string>{"Temple", "Browse", "Register", "Orvane", "Label1"}));
  // The picture is larger than the window's client area of 656 x 335, so it reaches past the right
  // and bottom edges and leaves no bare strip.
  EXPECT_EQ(Control("Temple").BoundsRect(), ui::Bounds(0, 0, 689, 362));
  EXPECT_EQ(Control("Browse").Caption(), "  Parcourir le CD");
  EXPECT_EQ(Control("Register").Caption(), " Enregistrez-vous !");
  EXPECT_EQ(Control("Orvane").Caption(), "    Orvane");
  EXPECT_EQ(Control("Orvane").Hint(), "Nécessite 180 Mo d'espace disque pour l'installation complète");
  auto& label = dynamic_cast<ui::TLabel&>(Control("Label1"));
  EXPECT_EQ(label.Caption(), "Sélectionnez un produit à installer");
  EXPECT_EQ(label.BoundsRect(), ui::Bounds(16, 68, 74, 39));
  EXPECT_TRUE(label.Font().Style().Contains(ui::TFontStyle::fsBold));
}

TEST_F(LauncherTest, BackgroundIsTheHoldersPictureSharedAndTheHolderIsNeverShown) {
  Start(TBuildEdition::ebZarnex);
  auto& temple = dynamic_cast<ui::TImage&>(Control("Temple"));
  auto* shown = dynamic_cast<ui::TJPEGImage*>(temple.Picture().Graphic());
  auto* held = dynamic_cast<ui::TJPEGImage*>(JPGFrm->ENTImage().Picture().Graphic());
  // Either cast gives null when the graphic is not a JPEG, so both are asserted before they are
  // used.
  ASSERT_TRUE(shown && held);
  EXPECT_EQ(shown->Data().data(), held->Data().data());  // the same compressed bytes, not a copy
  EXPECT_EQ(shown->Width(), 657);
  EXPECT_EQ(shown->Height(), 334);
  // Runs what creation may have left in the queue, so that a late showing of the holder would be
  // counted below.
  app.ProcessMessages();
  const ui::HeadlessWindow* holder = ui::HeadlessBackend::WindowOf(*JPGFrm);
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->ShowCount(), 0);
  EXPECT_EQ(holder->Settings().kind, ui::WindowKind::Hidden);
}

// The record is not cleared between the clicks: the last comparison, with browsing as the only
// call, also shows that the first two added nothing.
TEST_F(LauncherTest, ZarnexProductAndRegistrationDoNothingWhileBrowsingWorks) {
  Start(TBuildEdition::ebZarnex);
  ClickOn("Orvane");
  ClickOn("Register");
  EXPECT_TRUE(system.calls.empty());
  EXPECT_TRUE(backend.ErrorBoxes().empty());
  ClickOn("Browse");
  EXPECT_EQ(system.calls, std::vector<std::string>{"run [\"xdg-open\" \"/media/cdrom\"] show=3"});
}

TEST_F(LauncherTest, AMissingFolderIsReportedAndEveryHotSpotKeepsWorking) {
  // Makes entering this one folder fail, with the code that the launcher words as a file not
  // found. The other folders still open.
  system.folderErrors["/media/cdrom/Trovel"] = 2;
  Start(TBuildEdition::ebEnterprise);
  ClickOn("Trovel");
  ASSERT_EQ(backend.ErrorBoxes().size(), 1u);
  EXPECT_EQ(backend.ErrorBoxes()[0].caption, "Install");
  EXPECT_EQ(backend.ErrorBoxes()[0].message, "Fichier introuvable.");
  // The failed click must leave the launcher in the folder where it was.
  EXPECT_EQ(system.currentDirectory, "/");
  system.calls.clear();
  ClickOn("Orvane");
  // Entering the folder and starting the program: the error before has not stopped the next hot
  // spot.
  EXPECT_EQ(system.calls.size(), 2u);
}

// Every text of the English window, each control's caption and hint.
TEST(EditionWindows, TheEnglishWindowSpeaksEnglishThroughout) {
  BuiltWindow built(TBuildEdition::ebEnterprise, texts::LaunchTexts("en"));
  const ui::TForm& form = *built.form;
  // The list is compared whole and in stacking order, so a text added, lost or left in French
  // anywhere in the window fails the test. The picture has neither caption nor hint and is left
  // out.
  std::vector<std::string> texts{"window: " + form.Caption()};
  for (ui::TControl* c : form.Controls()) {
    if (!c->Caption().empty() || !c->Hint().empty()) texts.push_back(c->Name() + ": " + c->Caption() + " | " + c->Hint());
  }
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "window: Orvane Enterprise Suite Setup Launcher",
                       "Browse:    Browse the CD | Browse the contents of the Orvane CD.",
                       "Register:   Register now | Use the World Wide Web to register Orvane with Quennel",
                       "Orvane:     Orvane | Requires 275 MB of disk space for a full installation",
                       "Label1: Select a product to install | ",
                       "ISX:     InstallShield Express Custom Edition for Orvane | "
                       "InstallShield Express Custom Edition for Orvane",
                       "Ferrox:     Ferrox 5.5 | Requires 10 MB of disk space for a full installation",
                       "RemDebug:     Remote Debugging Server | Files needed to debug applications on a remote machine",
                       "LocalFerrox:     Local Ferrox | Requires 36 MB of disk space for a full installation",
                       "Trovel:     Trovel | Quennel source control tool",
                   }));
}

// The error box speaks the window's language: the code's message, then why.
class EnglishLauncherTest : public LauncherTest {
 protected:
  EnglishLauncherTest() : LauncherTest(texts::LaunchTexts("en")) {}
};

TEST_F(EnglishLauncherTest, ErrorsAreReportedInEnglish) {
  system.folderErrors["/media/cdrom/Trovel"] = os::kFileNotFound;
  // Browsing tries other file managers when xdg-open is not there. Every one of them has to fail
  // here, since a single one that started would leave no error to report.
  for (const char* program : {"xdg-open", "pcmanfm", "thunar", "nautilus", "dolphin", "caja", "nemo"})
    system.commandFailures.emplace(program, os::SystemError{os::kFileNotFound});
  Start(TBuildEdition::ebEnterprise);
  ClickOn("Trovel");
  ClickOn("Browse");
  system.startFailure = os::SystemError{os::kAccessDenied, os::FailureCause::MountForbidsPrograms};
  ClickOn("RemDebug");
  // A failure the system reports as a value, worded by the launcher.
  system.ownPathFailure = os::SystemError{os::kFileNotFound, os::FailureCause::OwnProgramReplaced, "/media/cdrom/Install"};
  // The start failure set for RemDebug is still in force, yet the fourth message is about the
  // launcher's own program: that failure is met before any installer is started.
  ClickOn("Orvane");
  std::vector<std::string> messages;
  for (const auto& box : backend.ErrorBoxes()) messages.push_back(box.message);
  // One message for each click, in the order of the clicks: Trovel, Browse, RemDebug, Orvane.
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "File not found.",
                          "No file manager is installed to browse the CD.",
                          "File access denied. The disc is mounted without the right to run programs.",
                          "The launcher's program was deleted or replaced: /media/cdrom/Install.",
                      }));
}

TEST(StartupError, TheBoxIsCaptionedInTheLanguageOfTheTexts) {
  for (const auto& [language, caption] : {std::pair{"fr", "Erreur d'application"}, std::pair{"en", "Application Error"}}) {
    ui::HeadlessBackend backend;
    EXPECT_EQ(ReportStartupError(std::runtime_error("no display"), &backend, texts::LaunchTexts(language)), 1);
    ASSERT_EQ(backend.ErrorBoxes().size(), 1u);
    EXPECT_EQ(backend.ErrorBoxes()[0].caption, caption);
    // The exception's own text is shown as it is, in either language, with a full stop added. The
    // table in the next test shows that a message ending in a bracket gets none.
    EXPECT_EQ(backend.ErrorBoxes()[0].message, "no display.");
  }
}

// Failures that the services below the launcher report in no language are
// worded in the language of the texts, on stderr and in the box alike.
TEST(StartupError, SystemFailuresAndTheDisplayAreWordedInTheLanguageOfTheTexts) {
  struct Case {
    const char* language;
    std::function<void()> fail;
    const char* message;
  };
  // Wraps an error in a function that throws it when called, so the table can be built without
  // throwing and each case fails inside the try below.
  const auto systemFailure = [](os::SystemError error) { return [error] { throw os::SystemFailure(error); }; };
  const Case cases[] = {
      {"fr", systemFailure({os::kFileNotFound, os::FailureCause::OwnLocationUnknown, "/proc/self/exe"}),
       "Emplacement du lanceur introuvable (erreur 2)"},
      {"en", systemFailure({os::kFileNotFound, os::FailureCause::OwnLocationUnknown}),
       "The launcher's location cannot be found (error 2)"},
      {"it", systemFailure({os::kAccessDenied, os::FailureCause::MountTableUnreadable, "/proc/self/mountinfo"}),
       "Impossibile leggere la tabella dei montaggi: /proc/self/mountinfo."},
      {"en", systemFailure({os::kUntranslatedBase + 71}), "system error 10071."},
      {"de", [] { throw ui::DisplayUnavailable(":7"); },
       "Die Anzeige \":7\" kann nicht geöffnet werden (ist DISPLAY oder WAYLAND_DISPLAY gesetzt und läuft der "
       "Anzeigeserver?)"},
  };
  for (const Case& c : cases) {
    ui::HeadlessBackend backend;
    // The failure is really thrown and caught as std::exception, as the reporter gets it: what it
    // has to tell apart is the type behind the reference. A case that threw nothing would leave no
    // box and stop at the assertion below.
    try {
      c.fail();
    } catch (const std::exception& error) {
      ReportStartupError(error, &backend, texts::LaunchTexts(c.language));
    }
    ASSERT_EQ(backend.ErrorBoxes().size(), 1u) << c.message;
    EXPECT_EQ(backend.ErrorBoxes()[0].message, c.message);
  }
}

// A catalogue the program does not carry stops start-up at the first text a
// description names, saying which catalogue and which text.
TEST(EditionWindows, WithoutItsCatalogueNoWindowIsBuilt) {
  os::RecordingOsServices system;
  ui::HeadlessBackend backend;
  // Stands outside the try: making the launcher with an unknown language must not throw yet, only
  // Start may.
  Launcher launcher(backend, system, "/media/cdrom/Install", texts::LaunchTexts("missing"));
  try {
    launcher.Start(TBuildEdition::ebEnterprise);
    // Without this line the test would pass when Start throws nothing.
    ADD_FAILURE() << "the window was built";
  } catch (const std::exception& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("the program carries no text catalogue texts/missing.catalog"));
  }
}

// Windows whose catalogue lacks the base window's caption.
class CaptionlessCatalogueTest : public LauncherTest {
 protected:
  // The loader given here stands in for the usual search of the program's texts. It runs for a
  // base class that is built first, so it uses only a static function and nothing of this object.
  CaptionlessCatalogueTest()
      : LauncherTest(texts::LaunchTexts("fr", [](std::string_view name) -> std::optional<std::string_view> {
          // The loader returns a view, so the text behind it must outlive the call; a local string
          // would be gone. It is made once, from the first name asked for, which suits a fixture
          // with a single language.
          static const std::string catalogue = WithoutLine(*resources::FindText(name), "SLauncherCaption =");
          return catalogue;
        })) {}

  // Cuts from the start to the end of its line, line break included: "a\nS = 1\nb\n" without "S ="
  // is "a\nb\n". The start must occur in the text, at the head of a line that ends in a line
  // break; if it is not found, the text comes back twice over.
  static std::string WithoutLine(std::string_view text, std::string_view start) {
    const std::size_t at = text.find(start);
    return std::string(text.substr(0, at)) + std::string(text.substr(text.find('\n', at) + 1));
  }
};

// A missing text inside a creation handler costs one error box and no more: the product name is
// still set, the window is still the main form, and a click still enters its folder and starts its
// program.
TEST_F(CaptionlessCatalogueTest, AnErrorInACreationHandlerIsReportedAndCreationGoesOn) {
  Start(TBuildEdition::ebEnterprise);
  ASSERT_EQ(backend.ErrorBoxes().size(), 1u);
  EXPECT_EQ(backend.ErrorBoxes()[0].message, "texts/fr.catalog has no text SLauncherCaption.");
  EXPECT_EQ(ProductName, "Orvane");
  EXPECT_EQ(app.MainForm(), window);
  ClickOn("Trovel");
  EXPECT_EQ(system.calls.size(), 2u);
}

}  // namespace
}  // namespace launcher::testing
