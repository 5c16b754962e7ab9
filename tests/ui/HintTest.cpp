// Hint timing stepped with the manual clock, and which controls show hints.
#include "UiFixture.h"

namespace ui::testing {
namespace {

// Steps a manual clock through the life of a hint and checks which controls show one. Each table
// row is a script for Play that mixes pointer moves and waits with its own checks, such as hA for
// A's hint showing and h- for none. The remaining tests look at the hint's screen position, at the
// ShowHint settings of form and control, and at the deadlines the running loop wakes for.
struct HintCase {
  const char* name;
  const char* script;
};
// GoogleTest finds this overload by argument type and prints a failing parameter by its name
// instead of its raw bytes.
void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }


// A and B are hinted through the form's ShowHint; the area right of 160 is bare.
class HintTest : public UiFixture, public ::testing::WithParamInterface<HintCase> {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    form->SetShowHint(true);
    AddControl("A", Bounds(10, 10, 50, 30));
    AddControl("B", Bounds(100, 10, 50, 30));
  }
};

// Holds no expectation of its own, since the h steps inside the script do the checking.
TEST_P(HintTest, Timing) { Play(GetParam().script); }

// The first row pins both limits to the millisecond: nothing after 499 and the hint after 1 more,
// which makes 500; still there after another 2499 and gone 1 later, which makes 2500.
const HintCase kHintCases[] = {
    {"ShowsAfterTheRestAndHidesLater", "m20,20 w499 h- w1 hA w2499 hA w1 h- w5000 h-"},
    {"MovingWithinTheControlKeepsTheTimer", "m20,20 w300 m30,25 w200 hA"},
    {"NextControlAtOnceWhileOneShows", "m20,20 w500 hA m110,20 hB"},
    {"NextControlWaitsWhenNoneShows", "m20,20 w300 m110,20 w499 h- w1 hB"},
    {"AfterTheHintWentNextControlWaits", "m20,20 w500 hA w2500 h- m110,20 w499 h- w1 hB"},
    {"BareAreaBetweenRestartsTheWait", "m20,20 w500 hA m180,20 h- m110,20 w499 h- w1 hB"},
    {"LeavingTheControlHides", "m20,20 w500 hA m180,20 h- w500 h-"},
    {"LeavingTheWindowHides", "m20,20 w500 hA l h-"},
    {"PressHides", "m20,20 w500 hA p h- r w500 h-"},
    {"MovingAfterAPressShowsItAgain", "m20,20 w500 p r h- m21,20 w500 hA"},
};

// The row's name becomes part of the test's name, so it must be unique in the table and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Table, HintTest, ::testing::ValuesIn(kHintCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(HintTest, HintSitsAtThePointerOnTheScreen) {
  Play("m20,20 w500");
  const TPoint origin = HeadlessBackend::WindowOf(*form)->ScreenOrigin();
  EXPECT_EQ(backend.Hint().pointer, (TPoint{origin.X + 20, origin.Y + 20}));
}

TEST_F(UiFixture, WhoShowsAHint) {
  struct Case {
    const char* name;
    bool formShowHint;
    std::optional<bool> ownShowHint;  // set: ParentShowHint becomes false
    const char* hint;
    bool shown;
  };
  const Case cases[] = {
      {"FollowsTheForm", true, std::nullopt, "hint X", true},
      {"FormSaysNo", false, std::nullopt, "hint X", false},
      {"OwnSettingOverTheForm", false, true, "hint X", true},
      {"OwnRefusalOverTheForm", true, false, "hint X", false},
      {"EmptyHintIsNotShown", true, std::nullopt, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form->SetShowHint(c.formShowHint);
    LoggingControl* x = AddControl("X", Bounds(10, 10, 50, 30));
    if (c.ownShowHint) x->SetShowHint(*c.ownShowHint);
    x->SetHint(c.hint);
    // The count runs on over all rows, so only its growth within this row is compared.
    const int before = backend.HintShowCount();
    Play("m20,20 w500");
    EXPECT_EQ(backend.HintShowCount() - before, c.shown ? 1 : 0);
    // Moves to the bare area before the control goes, so no hint is left showing that would let
    // the next row's appear without the wait.
    Play("m180,20");
    delete x;
  }
}

TEST_F(UiFixture, DisabledControlStillShowsItsHint) {
  form->SetShowHint(true);
  AddControl("A", Bounds(10, 10, 50, 30))->SetEnabled(false);
  Play("m20,20 w500 hA");
}

TEST_F(HintTest, RunSleepsUntilEachHintDeadline) {
  const TimePoint start = backend.Now();
  backend.MovePointer(*form, 20, 20);
  // With the hint shown and hidden there is nothing left to wait for: the
  // headless back-end reports that instead of sleeping forever.
  EXPECT_THROW(app.Run(), std::logic_error);
  EXPECT_EQ(backend.HintShowCount(), 1);
  EXPECT_FALSE(backend.Hint().visible);
  // 500 ms until the hint shows plus 2500 ms until it hides. The time passes on the back-end's
  // clock, which Run moves on from one deadline to the next.
  EXPECT_EQ(backend.Now() - start, std::chrono::milliseconds(3000));
}

}  // namespace
}  // namespace ui::testing
