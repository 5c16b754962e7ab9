// The hot spot: where its text goes, how it draws, and how it answers the pointer.
#include "hotspot/HotSpot.h"

#include "tests/hotspot/HotSpotFixture.h"

#include <cstdint>
#include <vector>

#include "tests/drawing/Jfif.h"
#include "ui/controls/Image.h"
#include "ui/graphics/Surface.h"
#include "ui/pictures/JPEGImage.h"

namespace hotspot::testing {
namespace {

using ui::TRect;

// The engine swap is a member, so it is made after the base has built the application and undone
// before the base tears it down.
class TextBox : public HotSpotTest {
  ScopedBoxText boxText{app};
};

TEST_F(TextBox, IsCentredVerticallyFromTheLeftEdge) {
  // Captions of 10 characters measure 50 x 13.
  const std::string caption50 = "0123456789";
  // The expected boxes are relative to the control: top is (height - 13) / 2 with the fraction
  // dropped, and the box is 2 pixels wider and higher than the text. For height 28 that is 15 / 2
  // = 7, so right is 50 + 2 = 52 and bottom is 7 + 13 + 2 = 22. Heights 27 and 28 therefore share
  // one result.
  const struct {
    int width, height;
    std::string caption;
    TRect expected;
  } cases[] = {
      {80, 28, caption50, {0, 7, 52, 22}},
      {80, 27, caption50, {0, 7, 52, 22}},
      {80, 24, caption50, {0, 5, 52, 20}},
      // Taller than the control: the fraction is dropped toward zero, -1 not -2.
      {80, 10, caption50, {0, -1, 52, 14}},
      // Wider than the control: never resized to it.
      {20, 28, caption50, {0, 7, 52, 22}},
      // No caption: the whole control.
      {80, 28, "", {0, 0, 80, 28}},
  };
  for (const auto& c : cases) {
    THotSpot* spot = AddHotSpot("Spot", ui::Bounds(10, 10, c.width, c.height), c.caption);
    spot->UpdateTextRect();
    EXPECT_EQ(spot->TextRect(), c.expected) << c.width << "x" << c.height << " '" << c.caption << "'";
    // Each case ends by removing its spot, so the next one has the form to itself.
    delete spot;
  }
}

// UpdateTextRect is not called here: each setter has to refresh the box by itself. Four characters
// give 4 * 5 + 2 = 22, and a height of 40 gives a top of (40 - 13) / 2 = 13.
TEST_F(TextBox, FollowsCaptionFontAndSizeButNotTheMarginAlone) {
  THotSpot* spot = AddHotSpot("Spot", ui::Bounds(0, 0, 80, 28), "ab");
  EXPECT_EQ(spot->TextRect(), (TRect{0, 7, 12, 22}));
  spot->SetCaption("abcd");
  EXPECT_EQ(spot->TextRect(), (TRect{0, 7, 22, 22}));
  spot->SetHeight(40);
  EXPECT_EQ(spot->TextRect(), (TRect{0, 13, 22, 28}));
  spot->SetTextMargin(10);  // no image list: no effect
  EXPECT_EQ(spot->TextRect(), (TRect{0, 13, 22, 28}));
}

TEST_F(TextBox, WithoutParentNothingIsMeasured) {
  THotSpot spot(nullptr);
  EXPECT_EQ(spot.Width(), 80);
  EXPECT_EQ(spot.Height(), 28);
  spot.SetCaption("abc");
  spot.Font().SetHeight(-20);
  // Even the explicit call leaves the box empty while there is no parent.
  spot.UpdateTextRect();
  EXPECT_EQ(spot.TextRect(), TRect{});
  // Given a parent later, it shows no text until something changes again.
  spot.SetParent(form);
  // Taking a parent does not measure by itself; the caption change below does, at the default
  // height of 28.
  EXPECT_TRUE(IsRectEmpty(spot.TextRect()));
  spot.SetCaption("abcd");
  EXPECT_EQ(spot.TextRect(), (TRect{0, 7, 22, 22}));
  // The spot is a local that dies before the form does, so it is taken off the form first.
  spot.SetParent(nullptr);
}

// This runs without the box engine. Only measuring is checked, so it does not matter that the spot
// lies below the form's 100 pixels of height. The font is set before the caption, so the last
// measurement uses its final name, size and style. The width has just a lower bound, while top and
// height are exact: (28 - 13) / 2 = 7, and 13 + 2.
TEST_F(HotSpotTest, RealFontsCentreAThirteenPixelLine) {
  THotSpot* spot = AddHotSpot("Orvane", ui::Bounds(110, 104, 107, 28), "");
  spot->Font().SetName("Verdana");
  spot->Font().SetHeight(-11);
  spot->Font().SetStyle({ui::TFontStyle::fsBold});
  spot->SetCaption("    Orvane");
  EXPECT_EQ(spot->TextRect().Top, 7);
  EXPECT_EQ(spot->TextRect().Height(), 13 + 2);
  EXPECT_GT(spot->TextRect().Width(), 40);
}

class Drawing : public HotSpotTest {
 protected:
  // Members are set up before this body runs, so the box engine already measures the caption added
  // here. Processing the messages paints the form, which gives Pixel something to read.
  Drawing() {
    spot = AddHotSpot("Spot", ui::Bounds(20, 20, 80, 28), "ab");  // text box 20,27 .. 30,40
    app.ProcessMessages();
  }
  ScopedBoxText boxText{app};
  THotSpot* spot = nullptr;
};

// The caption covers x 20 to 29 and y 27 to 39. The shadow is the same box moved by one, x 21 to
// 30 and y 28 to 40, so only its last column and last row stay visible.
TEST_F(Drawing, ShadowOnePixelDownRightThenCaptionOverIt) {
  EXPECT_EQ(Pixel(20, 27), ui::clWhite);    // caption's corner
  EXPECT_EQ(Pixel(29, 39), ui::clWhite);    // caption's far corner
  EXPECT_EQ(Pixel(30, 40), ui::clBlack);    // shadow shows below right
  EXPECT_EQ(Pixel(21, 40), ui::clBlack);
  EXPECT_EQ(Pixel(20, 40), kBackdrop);      // nothing left of the shadow
  EXPECT_EQ(Pixel(31, 30), kBackdrop);      // nothing beyond it
  EXPECT_EQ(Pixel(20, 26), kBackdrop);      // no background fill, no frame
}

// The spot must redraw itself inside the enter or leave notification, beginning with what lies
// beneath it.
TEST_F(Drawing, HighlightRepaintsFromBeneathAndShowsAtOnce) {
  const int backdropPaints = backdrop->paints;
  ui::HeadlessWindow* window = ui::HeadlessBackend::WindowOf(*form);
  for (bool lit : {true, false}) {
    SCOPED_TRACE(lit ? "entering" : "leaving");
    // Forgetting earlier output lets the check below see what this one step presented.
    window->ClearPresented();
    if (lit) {
      // This point is above the text, which starts at y 27, but inside the bounds, and that is
      // enough to highlight.
      backend.MovePointer(*form, 25, 25);
    } else {
      backend.MovePointer(*form, 150, 80);
    }
    app.ProcessMessages();
    EXPECT_EQ(Pixel(20, 27), lit ? ui::clYellow : ui::clWhite);
    EXPECT_EQ(Pixel(30, 40), ui::clBlack);
    EXPECT_FALSE(form->HasInvalidArea()) << "drawn in the notification, not left for a paint cycle";
    // Exactly one rectangle, the spot's own: neither the whole form nor a second drawing.
    EXPECT_EQ(window->Presented(), std::vector<TRect>{spot->BoundsRect()});
  }
  EXPECT_EQ(backdrop->paints, backdropPaints + 2) << "the picture beneath is drawn before the text";
}

// Real anti-aliased text over a picture: drawing the caption over itself would
// pile up its edges, so every pass must give exactly the first pass's pixels.
TEST_F(HotSpotTest, HundredHighlightsLeaveThePixelsOfTheFirst) {
  // Added after the backdrop and before the spot, the picture lies between them.
  auto* picture = new ui::TImage(form);
  picture->SetParent(form);
  picture->SetBounds(0, 0, 200, 100);
  picture->Picture().SetGraphic(ui::TJPEGImage::FromBytes(drawing_test::MakeJfif(200, 100)));
  THotSpot* spot = AddHotSpot("Trovel", ui::Bounds(20, 20, 120, 28), "    Trovel 3.1");
  spot->Font().SetName("Verdana");
  spot->Font().SetStyle({ui::TFontStyle::fsBold});
  app.ProcessMessages();

  // Copies the whole buffer, stride included. The form keeps its size, so all snapshots are
  // equally long, which the comparison by index relies on.
  auto snapshot = [&] {
    const ui::graphics::Surface* buffer = form->BackBuffer();
    const std::uint32_t* pixels = buffer->Pixels();
    return std::vector<std::uint32_t>(pixels, pixels + buffer->Stride() * buffer->Size().cy);
  };
  auto differing = [](const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.size(); ++i) count += a[i] != b[i];
    return count;
  };
  const auto normal = snapshot();
  std::vector<std::uint32_t> highlighted;
  for (int pass = 0; pass < 100; ++pass) {
    backend.MovePointer(*form, 60, 30);
    app.ProcessMessages();
    // The first highlighted pass is the reference, so that comparison starts to tell something at
    // pass 1; the normal one does from pass 0.
    if (pass == 0) highlighted = snapshot();
    ASSERT_EQ(differing(snapshot(), highlighted), 0) << "highlighted, pass " << pass;
    backend.MovePointer(*form, 180, 90);
    app.ProcessMessages();
    ASSERT_EQ(differing(snapshot(), normal), 0) << "normal, pass " << pass;
  }
  // Without this, a highlight that drew nothing would pass all the comparisons above.
  EXPECT_GT(differing(highlighted, normal), 0) << "the highlight changes the text's colour";
}

TEST_F(Drawing, HighlightColourIsStoredOnlyUntilTheNextDrawing) {
  backend.MovePointer(*form, 90, 45);  // inside the bounds, away from the text
  app.ProcessMessages();
  ASSERT_TRUE(spot->Highlighted());
  // Setting the colour asks for no repaint, so the yellow stays until Invalidate brings a new
  // drawing.
  spot->SetHighlightColor(ui::clRed);
  app.ProcessMessages();
  EXPECT_EQ(Pixel(20, 27), ui::clYellow);
  spot->Invalidate();
  app.ProcessMessages();
  EXPECT_EQ(Pixel(20, 27), ui::clRed);
}

// The long caption covers x 20 to 59 and its shadow reaches x 60 on row 40. The short one ends at
// x 24, so the two later backdrop checks cover the old caption and the old shadow.
TEST_F(Drawing, ANewCaptionLeavesNoTraceOfTheOldOne) {
  spot->SetCaption("abcdefgh");  // 40 wide
  app.ProcessMessages();
  EXPECT_EQ(Pixel(55, 30), ui::clWhite);
  spot->SetCaption("a");
  app.ProcessMessages();
  EXPECT_EQ(Pixel(55, 30), kBackdrop);
  EXPECT_EQ(Pixel(56, 40), kBackdrop);
  EXPECT_EQ(Pixel(20, 27), ui::clWhite);
}

// The control spans x 20 to 99, so column 99 is the last that may be drawn; row 40 holds just the
// shadow.
TEST_F(Drawing, CaptionIsCutAtTheControlsRightEdgeShadowIncluded) {
  spot->SetCaption(std::string(30, 'x'));  // 150 wide in an 80-wide control
  app.ProcessMessages();
  EXPECT_EQ(Pixel(99, 30), ui::clWhite);
  EXPECT_EQ(Pixel(99, 40), ui::clBlack);
  EXPECT_EQ(Pixel(100, 30), kBackdrop);
  EXPECT_EQ(Pixel(100, 40), kBackdrop);
}

TEST_F(Drawing, ADisabledHotSpotLooksTheSame) {
  std::vector<ui::TColor> enabled;
  // This row crosses backdrop, caption (20 to 29), shadow (30) and backdrop again.
  for (int x = 18; x < 34; ++x) enabled.push_back(Pixel(x, 35));
  spot->SetEnabled(false);
  // Forces a drawing in the disabled state; otherwise the pixels compared could be left from the
  // enabled one.
  spot->Invalidate();
  app.ProcessMessages();
  for (int x = 18; x < 34; ++x) EXPECT_EQ(Pixel(x, 35), enabled[x - 18]) << x;
}

class Pointer : public HotSpotTest {
 protected:
  // The two spots touch: First ends at y 37 and Second starts at y 38, with no gap between them.
  Pointer() {
    first = AddHotSpot("First", ui::Bounds(10, 10, 80, 28), "first");
    second = AddHotSpot("Second", ui::Bounds(10, 38, 80, 28), "second");
    app.ProcessMessages();
  }
  void MoveTo(int x, int y) {
    backend.MovePointer(*form, x, y);
    app.ProcessMessages();
  }
  void Click(bool release = true) {
    backend.Press();
    if (release) backend.Release();
    app.ProcessMessages();
  }
  THotSpot* first = nullptr;
  THotSpot* second = nullptr;
};

// The whole log is compared, so order counts: First is unlit before Second is entered, and the
// form hears of each change while the spot still has its old look.
TEST_F(Pointer, MovingStraightToAnotherHotSpotLeavesTheFirstBeforeEnteringTheSecond) {
  MoveTo(20, 20);
  MoveTo(20, 50);
  EXPECT_EQ(log, (std::vector<std::string>{
                     "form hears enter First (unlit)", "tracking First lit",
                     "form hears leave First (lit)", "tracking First unlit",
                     "form hears enter Second (unlit)", "tracking Second lit",
                 }));
}

TEST_F(Pointer, ClicksNeedPressAndReleaseInside) {
  MoveTo(20, 20);
  log.clear();
  Click();
  EXPECT_EQ(log, std::vector<std::string>{"click First"});

  log.clear();
  backend.Press();
  MoveTo(20, 50);  // over Second, button held
  // The highlight follows the pressed control out; no other lights up.
  EXPECT_EQ(log, (std::vector<std::string>{"form hears leave First (lit)", "tracking First unlit"}));
  EXPECT_FALSE(second->Highlighted());
  backend.Release();
  app.ProcessMessages();
  // The two entries are those of the leave above: the release adds neither a click nor an entering
  // of Second.
  EXPECT_EQ(log.size(), 2u);  // no click
}

TEST_F(Pointer, ADoubleClickClicksOnce) {
  MoveTo(20, 20);
  log.clear();
  Click();
  // Pressed again at once, this is the second half of a double click and gives no click of its
  // own.
  Click();
  EXPECT_EQ(log, std::vector<std::string>{"click First"});
  // Moves the backend's clock past the double-click time, so the next press counts as a new click.
  backend.Advance(std::chrono::milliseconds(600));
  Click();
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(Pointer, PressingChangesNothingInTheDrawing) {
  ScopedBoxText boxText{app};
  // Set after the engine is swapped, so the caption is measured as a box with its corner at 10, 10
  // + 7 = 17, the pixel read below.
  first->SetCaption("ab");
  app.ProcessMessages();
  // Inside the bounds but right of the text, so the spot is already lit before the press.
  MoveTo(60, 20);
  const ui::TColor lit = Pixel(10, 17);
  backend.Press();
  app.ProcessMessages();
  EXPECT_EQ(Pixel(10, 17), lit);
  backend.Release();
  app.ProcessMessages();
  EXPECT_EQ(Pixel(10, 17), lit);
}

TEST_F(Pointer, ADisabledHotSpotHighlightsButItsPressesGoBeneath) {
  auto* cover = AddHotSpot("Cover", ui::Bounds(10, 10, 80, 28), "cover");  // above First
  cover->SetEnabled(false);
  MoveTo(20, 20);
  EXPECT_TRUE(cover->Highlighted());
  EXPECT_FALSE(first->Highlighted());
  log.clear();
  Click();
  // The press reaches First without moving the highlight to it, as that would have logged a
  // tracking line.
  EXPECT_EQ(log, std::vector<std::string>{"click First"});
}

}  // namespace
}  // namespace hotspot::testing

namespace hotspot::testing {
namespace {

// The keyboard's choice lights a hot spot exactly as the pointer does, pixel
// for pixel, and one light is shared: the pointer's and the keys'.
TEST_F(HotSpotTest, TheKeyboardsChoiceLightsItAsThePointerDoes) {
  auto* picture = new ui::TImage(form);
  picture->SetParent(form);
  picture->SetBounds(0, 0, 200, 100);
  picture->Picture().SetGraphic(ui::TJPEGImage::FromBytes(drawing_test::MakeJfif(200, 100)));
  THotSpot* first = AddHotSpot("First", ui::Bounds(10, 10, 120, 28), "    First");
  THotSpot* second = AddHotSpot("Second", ui::Bounds(10, 50, 120, 28), "    Second");
  for (THotSpot* spot : {first, second}) spot->Font().SetStyle({ui::TFontStyle::fsBold});
  app.ProcessMessages();
  // The first hot spot's own pixels: around a key's choice the form adds its mark.
  auto snapshot = [&] {
    const ui::graphics::Surface* buffer = form->BackBuffer();
    std::vector<std::uint32_t> pixels;
    // Rows 10 to 37 and columns 10 to 129, which are the bounds of First.
    for (int y = 10; y < 38; ++y)
      pixels.insert(pixels.end(), buffer->Pixels() + y * buffer->Stride() + 10,
                    buffer->Pixels() + y * buffer->Stride() + 130);
    return pixels;
  };
  const auto normal = snapshot();
  log.clear();

  backend.PressKey(*form, ui::Key::Tab);
  app.ProcessMessages();
  EXPECT_TRUE(first->Highlighted());
  const auto keyLit = snapshot();
  // Makes sure that the key changed the look, so the later comparison with the pointer's means
  // something.
  EXPECT_NE(keyLit, normal);
  backend.PressKey(*form, ui::Key::Tab);
  app.ProcessMessages();
  EXPECT_FALSE(first->Highlighted());
  EXPECT_TRUE(second->Highlighted());
  // The pointer onto the first takes the light from the second.
  backend.MovePointer(*form, 60, 20);
  app.ProcessMessages();
  EXPECT_FALSE(second->Highlighted());
  EXPECT_EQ(snapshot(), keyLit);
  // Choices by key log tracking lines alone; the form hears of an enter just for the pointer.
  // Second goes dark before First is entered, so the two are never lit together.
  EXPECT_EQ(log, (std::vector<std::string>{
                     "tracking First lit", "tracking First unlit", "tracking Second lit",
                     "tracking Second unlit", "form hears enter First (unlit)", "tracking First lit",
                 }));
}

}  // namespace
}  // namespace hotspot::testing
