// The keyboard's choice among a form's controls: keys move it and act on it,
// the pointer shares its light, hints follow it, assistive tools see it.
#include "UiFixture.h"

namespace ui::testing {
namespace {

struct KeyCase {
  const char* name;
  const char* script;
  const char* log;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

// The keys may choose A, B and C (in that order, as added), not D (no tab
// stop), E (disabled) or F (hidden). The strip below y 90 is bare.
class KeyboardFixture : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    form->SetShowHint(true);
    for (const char* name : {"A", "D", "B", "E", "F", "C"}) {
      const int index = int(controls.size());
      LoggingControl* c = AddControl(name, Bounds(10 + 60 * (index % 3), 10 + 40 * (index / 3), 50, 30));
      c->SetTabStop(std::string_view(name) != "D");
      controls.push_back(c);
    }
    controls[3]->SetEnabled(false);
    controls[4]->SetVisible(false);
  }
  std::vector<LoggingControl*> controls;
};

class KeyboardTest : public KeyboardFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyboardTest, KeySequence) {
  Play(GetParam().script);
  EXPECT_EQ(Log(), GetParam().log);
}

// A at 10,10; D at 70,10 (no tab stop); B at 130,10; E at 10,50 (disabled);
// F hidden; C at 130,50.
const KeyCase kKeyCases[] = {
    {"FirstTabChoosesTheFirst", "c- kTab cA", "A*"},
    {"TabWalksOnAndWraps", "kTab kTab kTab kTab cA", "A* A~ B* B~ C* C~ A*"},
    {"FirstShiftTabChoosesTheLast", "kShiftTab cC", "C*"},
    {"ShiftTabWalksBackAndWraps", "kTab kShiftTab cC kShiftTab cB", "A* A~ C* C~ B*"},
    {"DownAndUpAsTabAndShiftTab", "kDown kDown kUp cA", "A* A~ B* B~ A*"},
    {"ReturnActsOnTheChoice", "kTab kReturn", "A* A:click"},
    {"SpaceActsOnTheChoice", "kTab kTab kSpace", "A* A~ B* B:click"},
    {"NothingChosenNothingActs", "kReturn kSpace c-", ""},
    {"HeldReturnActsOnce", "kTab kReturn kReturn* kReturn* kSpace*", "A* A:click"},
    {"HeldDownKeepsMoving", "kDown kDown* kDown*", "A* A~ B* B~ C*"},
    {"OtherKeysDoNothing", "kTab kLeft kRight kEscape cA", "A*"},
    // One light for pointer and keys.
    {"PointerTakesTheLight", "kTab m140,20 cB", "A* A~ B+"},
    {"KeysMoveOnFromThePointer", "m140,20 kTab cC", "B+ B~ C*"},
    {"KeysTakeTheLightFromThePointer", "m20,20 kTab m21,20 cB", "A+ A~ B*"},
    {"LeavingTheChoiceLeavesNoneLitAndKeysStartAfresh", "m140,20 m195,95 c- kTab cA", "B+ B- A*"},
    {"LeavingAnotherKeepsTheChoice", "m20,20 kTab m195,95 cB", "A+ A~ B* A-"},
    {"PointerOntoTheChoiceKeepsIt", "kTab m20,20 cA kTab cB", "A* A+ A~ B*"},
    {"ReturnActsOnWhatThePointerLit", "m140,20 kReturn", "B+ B:click"},
    {"PointerOnAControlKeysCannotChooseLeavesTheChoice", "kTab m80,20 cA kTab cB", "A* D+ A~ B*"},
};

INSTANTIATE_TEST_SUITE_P(Table, KeyboardTest, ::testing::ValuesIn(kKeyCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

const KeyCase kKeyHintCases[] = {
    {"ShowsAfterTheRestAndStaysWhileChosen", "kTab w499 h- w1 hA w5000 hA", "A*"},
    {"EscapeHidesItAndDoesNothingElse", "kTab w500 hA kEscape h- cA w5000 h- kTab w500 hB", "A* A~ B*"},
    {"NextChoiceAtOnceWhileOneShows", "kTab w500 hA kTab hB", "A* A~ B*"},
    {"FromThePointersHintAtOnce", "m20,20 w500 hA kTab hB", "A+ A~ B*"},
    {"PointerOnTheBareFormKeepsIt", "kTab w500 hA m195,95 hA", "A*"},
    {"PointerOntoAnotherTakesIt", "kTab w500 hA m140,20 hB", "A* A~ B+"},
    {"PointerWithinItsControlLeavesTheChosensHint", "m20,20 kTab m21,20 w500 hB", "A+ A~ B*"},
    {"ActingHidesIt", "kTab w500 hA kReturn h- w500 h-", "A* A:click"},
};

INSTANTIATE_TEST_SUITE_P(Hints, KeyboardTest, ::testing::ValuesIn(kKeyHintCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(KeyboardTest, TheChosensHintSitsBesideItOffTheCaptionsBelow) {
  Play("kTab kTab w500 hB");
  const TPoint origin = HeadlessBackend::WindowOf(*form)->ScreenOrigin();
  ASSERT_TRUE(backend.Hint().below);
  // B at 130,10, 50 wide: the hint's corner 4 pixels right of it, at its top.
  EXPECT_EQ(*backend.Hint().below, Bounds(origin.X + 184, origin.Y + 10, 0, 0));
}

TEST_F(KeyboardTest, ChoicesAreWhatAssistiveToolsSee) {
  const std::vector<WindowChoice> choices = form->Choices();
  ASSERT_EQ(choices.size(), 3u);
  EXPECT_EQ(choices[1].caption, "");
  EXPECT_EQ(choices[1].hint, "hint B");
  EXPECT_EQ(choices[1].bounds, Bounds(130, 10, 50, 30));
  EXPECT_EQ(form->CurrentChoice(), -1);
  Play("kTab kTab m195,95 m140,60 kUp");
  EXPECT_EQ(form->CurrentChoice(), 1);
  // Every move is told to the window, the pointer's too: -1 when it took the light away.
  EXPECT_EQ(HeadlessBackend::WindowOf(*form)->ChoicesTold(), (std::vector<int>{0, 1, 2, 1}));
}

TEST_F(KeyboardTest, AssistiveToolsChooseAndActThroughTheEventQueue) {
  backend.RequestChoice(*form, BackendEvent::Kind::ActOnChoice, 0);
  backend.RequestChoice(*form, BackendEvent::Kind::ActOnChoice, 3);  // none such
  backend.RequestChoice(*form, BackendEvent::Kind::Choose, -1);      // none such
  backend.RequestChoice(*form, BackendEvent::Kind::Choose, 2);
  app.ProcessMessages();
  // Acting is a click: it does not move the choice.
  EXPECT_EQ(Log(), "A:click C*");
  EXPECT_EQ(form->Choice(), controls[5]);
  backend.Advance(std::chrono::milliseconds(500));
  app.ProcessMessages();
  EXPECT_EQ(backend.Hint().text, "hint C");
}

TEST_F(KeyboardTest, AControlThatGoesTakesTheChoiceWithIt) {
  Play("kTab kTab cB");
  delete controls[2];
  EXPECT_EQ(form->Choice(), nullptr);
  EXPECT_EQ(HeadlessBackend::WindowOf(*form)->ChoicesTold().back(), -1);
  Play("kTab cA");
}

TEST_F(KeyboardTest, KeysWaitWhileTheErrorBoxIsOpen) {
  controls[0]->OnClick = [](TObject*) { throw std::runtime_error("échec"); };
  backend.WhileErrorBoxOpen = [&](const HeadlessBackend::ErrorBoxRecord&) {
    backend.PressKey(*form, Key::Tab);
    backend.PressKey(*form, Key::Return);
  };
  Play("kTab kReturn");
  EXPECT_EQ(backend.ErrorBoxes().size(), 1u);
  EXPECT_EQ(Log(), "A* A:click");
}


// The keyboard's mark: a frame one pixel outside the chosen control, drawn
// by the form, only once a key has moved the choice and until the pointer
// moves. `marked`: the control framed, or none.
struct MarkCase {
  const char* name;
  const char* script;
  const char* marked;
};
void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class KeyboardMarkTest : public KeyboardFixture, public ::testing::WithParamInterface<MarkCase> {
 protected:
  // Whether each side of the frame around `bounds` is in the mark's colour.
  bool Framed(const TRect& bounds) {
    const int midX = (bounds.Left + bounds.Right) / 2;
    const int midY = (bounds.Top + bounds.Bottom) / 2;
    return Pixel(bounds.Left - 1, midY) == clYellow && Pixel(bounds.Right, midY) == clYellow &&
           Pixel(midX, bounds.Top - 1) == clYellow && Pixel(midX, bounds.Bottom) == clYellow &&
           Pixel(bounds.Left - 1, bounds.Top - 1) == clYellow;
  }
  bool Bare(const TRect& bounds) {
    const int midY = (bounds.Top + bounds.Bottom) / 2;
    return Pixel(bounds.Left - 1, midY) == clWhite && Pixel(bounds.Right, midY) == clWhite;
  }
};

TEST_P(KeyboardMarkTest, FramesTheKeyboardsChoiceOnly) {
  Play(GetParam().script);
  app.ProcessMessages();
  for (LoggingControl* c : controls) {
    if (!c->Visible() || !c->TabStop()) continue;
    SCOPED_TRACE(c->Name());
    if (c->Name() == GetParam().marked)
      EXPECT_TRUE(Framed(c->BoundsRect()));
    else
      EXPECT_TRUE(Bare(c->BoundsRect()));
    // Inside its bounds the control draws as it always does.
    EXPECT_EQ(Pixel(c->Left() + 1, c->Top() + 1), clRed);
  }
}

const MarkCase kMarkCases[] = {
    {"AtRestNone", "", ""},
    {"ATabFramesTheChoice", "kTab", "A"},
    {"TheFrameFollowsTheKeys", "kTab kTab", "B"},
    {"ShiftTabToo", "kTab kShiftTab", "C"},
    {"ThePointersLightHasNone", "m20,20", ""},
    {"APointerMoveTakesItAway", "kTab m195,95", ""},
    {"KeysAfterThePointerFrameAgain", "kTab m195,95 kTab", "B"},
    {"FromThePointersChoiceTheKeysFrameTheNext", "m20,20 kTab", "B"},
    {"EscapeLeavesIt", "kTab kEscape", "A"},
    {"ActingLeavesIt", "kTab kReturn", "A"},
};

INSTANTIATE_TEST_SUITE_P(Mark, KeyboardMarkTest, ::testing::ValuesIn(kMarkCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace ui::testing
