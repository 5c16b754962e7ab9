// The standard error report: text, caption, owner and modality.
#include "UiFixture.h"

#include <stdexcept>

namespace ui::testing {
namespace {

// Shows what becomes of an exception that leaves an OnClick handler: the application turns it into
// an error box, which the headless back-end records with its message, caption and owner. Control A
// is the one that fails, and B shows whether input still gets through. Pointer input comes from
// Play scripts, and the WhileErrorBoxOpen callback lets a test play more of it in the middle of a
// report.
class ErrorReportTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    app.SetTitle("Install");
    form->SetShowHint(true);
    failing = AddControl("A", Bounds(10, 10, 50, 30));
    other = AddControl("B", Bounds(100, 10, 50, 30));
  }
  LoggingControl* failing = nullptr;
  LoggingControl* other = nullptr;
};

TEST_F(ErrorReportTest, FullStopFollowsTheLastCharacterRule) {
  const struct {
    const char* what;
    const char* shown;
  } cases[] = {
      {"Erreur d'E/S 3", "Erreur d'E/S 3."},  // a digit
      {"Accès refusé", "Accès refusé."},        // a byte above "." (UTF-8 é)
      {"Chemin C:/", "Chemin C:/."},            // "/" comes just after "."
      {"Fin.", "Fin."},
      {"Liste,", "Liste,"},
      {"Trait-", "Trait-"},
      {"(note)", "(note)"},
      {"Attention!", "Attention!"},
      {"Espace ", "Espace "},
      {"", ""},
  };
  for (const auto& c : cases) {
    // Takes c by reference, which holds because the click is played in the same round.
    failing->OnClick = [&](TObject*) { throw std::runtime_error(c.what); };
    // The 600 ms pause keeps this press from joining the previous round's as a double click, which
    // would not fire OnClick. The last move leaves the control again.
    Play("w600 m20,20 p r m180,20");
    // Stops the test here if no box was recorded, as back() needs a list that is not empty.
    ASSERT_FALSE(backend.ErrorBoxes().empty());
    EXPECT_EQ(backend.ErrorBoxes().back().message, c.shown) << "for \"" << c.what << '"';
  }
  EXPECT_EQ(backend.ErrorBoxes().size(), std::size(cases));
}

TEST_F(ErrorReportTest, BoxIsCaptionedWithTheTitleAndOwnedByTheMainWindow) {
  failing->OnClick = [](TObject*) { throw std::runtime_error("x"); };
  Play("m20,20 p r");
  ASSERT_EQ(backend.ErrorBoxes().size(), 1u);
  EXPECT_EQ(backend.ErrorBoxes()[0].caption, "Install");
  EXPECT_EQ(backend.ErrorBoxes()[0].owner, form->Handle());
}

TEST_F(ErrorReportTest, EveryFormIgnoresInputWhileTheBoxIsOpenAndTheLoopGoesOn) {
  bool handlerFinished = false;
  failing->OnClick = [&](TObject*) {
    throw std::runtime_error("x");
    handlerFinished = true;
  };
  int otherClicks = 0;
  other->OnClick = [&](TObject*) { ++otherClicks; };
  backend.WhileErrorBoxOpen = [&](const HeadlessBackend::ErrorBoxRecord&) {
    EXPECT_TRUE(app.ErrorBoxOpen());
    // Visits B, clicks it and rests there for 600 ms twice. That is longer than a hint needs, so
    // both a click and a hint would show up if input were let through.
    Play("m110,20 p r w600 m111,20 w600");
    backend.MovePointer(*form, 112, 20);  // left queued when the box closes
  };
  Play("m20,20 w500 hA p r");

  EXPECT_FALSE(handlerFinished);
  EXPECT_EQ(otherClicks, 0);
  // The single hint is A's, shown by the 500 ms rest before the failing click.
  EXPECT_EQ(backend.HintShowCount(), 1) << "no hint while the box was open";
  // Neither the visit to B nor the queued move to 112,20 has left a mark in the log.
  EXPECT_EQ(Log(), "A+ A:click");
  EXPECT_FALSE(app.ErrorBoxOpen());

  backend.WhileErrorBoxOpen = nullptr;
  Play("m110,20 p r");
  EXPECT_EQ(otherClicks, 1);
  EXPECT_EQ(Log(), "A+ A:click A- B+ B:click");
}

}  // namespace
}  // namespace ui::testing
