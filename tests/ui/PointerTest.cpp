// Pointer tracking with capture, clicks, double clicks and the pointer shape.
#include "UiFixture.h"

namespace ui::testing {
namespace {

// Plays pointer scripts against overlapping and neighbouring controls and compares the log they
// leave. In the log + and - stand for the pointer entering and leaving, :click and :dbl for the
// two kinds of click. A press captures the pointer for its control until the release, and a click
// needs the release to fall inside the same control. The later tests cover hidden, destroyed and
// disabled controls and the pointer shape.
struct PointerCase {
  const char* name;
  const char* script;
  const char* log;
};
void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.name; }


// A at 10..60 x 10..40, B at 100..150 x 10..40; D at 0..80 x 50..100 lies
// beneath C, a disabled control at 10..60 x 60..90.
class PointerTest : public UiFixture, public ::testing::WithParamInterface<PointerCase> {
 protected:
  // The order of creation is the stacking order: C is added after D and so lies in front of it.
  void SetUp() override {
    UiFixture::SetUp();
    AddControl("A", Bounds(10, 10, 50, 30));
    AddControl("B", Bounds(100, 10, 50, 30));
    AddControl("D", Bounds(0, 50, 80, 50));
    AddControl("C", Bounds(10, 60, 50, 30))->SetEnabled(false);
  }
};

TEST_P(PointerTest, EventSequence) {
  Play(GetParam().script);
  // The whole log is compared, so an event too many fails a row just as a missing one does.
  EXPECT_EQ(Log(), GetParam().log);
}

// Several rows sit right on a limit. A reaches from 10,10 up to but not including 60,40, so 59,39
// is its last pixel. A second press 2 pixels away in both directions still makes a double click,
// while 3 pixels away or 501 ms later it is a new click.
const PointerCase kPointerCases[] = {
    {"EnterAndLeave", "m20,20 m30,20 m80,20", "A+ A-"},
    {"StraightFromOneToAnother", "m20,20 m110,20", "A+ A- B+"},
    {"LeavingTheWindow", "m20,20 l", "A+ A-"},
    {"ClickInside", "m20,20 p r", "A+ A:click"},
    {"ClickAnywhereInsideTheBounds", "m59,39 p r", "A+ A:click"},
    {"ReleaseOutside", "m20,20 p m80,20 r", "A+ A-"},
    // While A holds the capture, only A hears about the pointer.
    {"HeldOverAnotherAndBack", "m20,20 p m110,20 m20,20 r", "A+ A- A+ A:click"},
    {"HeldOverAnotherReleasedThere", "m20,20 p m110,20 r m120,20", "A+ A-"},
    {"HeldOutsideTheWindow", "m20,20 p m-5,20 m250,20 m20,20 r", "A+ A- A+ A:click"},
    {"DoubleClickClicksOnce", "m20,20 p r w100 p r", "A+ A:click A:dbl"},
    {"SecondPressTooLate", "m20,20 p r w501 p r", "A+ A:click A:click"},
    {"SecondPressTooFar", "m20,20 p r m23,20 p r", "A+ A:click A:click"},
    {"SecondPressJustNearEnough", "m20,20 p r m22,22 p r", "A+ A:click A:dbl"},
    {"ThirdPressStartsAfresh", "m20,20 p r p r p r", "A+ A:click A:dbl A:click"},
    {"RightButtonNeverClicks", "m20,20 P R", "A+"},
    {"RightReleaseDoesNotEndALeftPress", "m20,20 p P R r", "A+ A:click"},
    {"PressOnTheBareFormClicksNothing", "m80,20 p m20,20 r", "A+"},
    // A disabled control is tracked, but its presses go to what lies beneath.
    {"DisabledControlPassesPressesBeneath", "m20,70 p r", "C+ D:click"},
    {"DisabledToEnabledNeighbour", "m20,70 m70,70", "C+ C- D+"},
};

INSTANTIATE_TEST_SUITE_P(Table, PointerTest, ::testing::ValuesIn(kPointerCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(UiFixture, HiddenControlsAreNeitherTrackedNorClicked) {
  AddControl("A", Bounds(10, 10, 50, 30));
  // Added last at the same place, B would cover A and take both the tracking and the click if it
  // were visible.
  AddControl("B", Bounds(10, 10, 50, 30))->SetVisible(false);
  Play("m20,20 p r");
  EXPECT_EQ(Log(), "A+ A:click");
}

TEST_F(UiFixture, OnClickGetsTheControlAsSender) {
  LoggingControl* a = AddControl("A", Bounds(10, 10, 50, 30));
  TObject* sender = nullptr;
  a->OnClick = [&](TObject* s) { sender = s; };
  Play("m20,20 p r");
  EXPECT_EQ(sender, a);
}

TEST_F(UiFixture, DestroyingTheControlUnderThePointerForgetsIt) {
  LoggingControl* a = AddControl("A", Bounds(10, 10, 50, 30));
  Play("m20,20 p");
  // Confirms that the press without a release did capture the pointer; otherwise the null checks
  // after the deletion would prove nothing.
  ASSERT_EQ(app.CaptureControl(), a);
  delete a;
  EXPECT_EQ(app.MouseControl(), nullptr);
  EXPECT_EQ(app.CaptureControl(), nullptr);
  Play("r m80,20");
  // The destroyed control gets no leave event, and the release that follows its end makes no
  // click.
  EXPECT_EQ(Log(), "A+");
}

TEST_F(UiFixture, PointerShapeIsThatOfTheEnabledControlBeneath) {
  AddControl("D", Bounds(0, 50, 80, 50))->SetCursor(TCursor::crIBeam);
  LoggingControl* c = AddControl("C", Bounds(10, 60, 50, 30));
  c->SetCursor(TCursor::crHandPoint);
  HeadlessWindow* window = HeadlessBackend::WindowOf(*form);

  Play("m20,70");
  EXPECT_EQ(window->Cursor(), TCursor::crHandPoint);
  // The shape is read again only after another move, here by one pixel. With C disabled the search
  // goes on to D beneath, just as a press would.
  c->SetEnabled(false);
  Play("m21,70");
  EXPECT_EQ(window->Cursor(), TCursor::crIBeam);
  Play("m150,20");
  // Over the bare form no control supplies a shape, so the one set earlier must not linger.
  EXPECT_EQ(window->Cursor(), TCursor::crDefault);
}

}  // namespace
}  // namespace ui::testing
