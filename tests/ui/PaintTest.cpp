// The paint cycle checked on pixels: order, clipping, opaque controls,
// invalidation and drawing outside the cycle.
#include "UiFixture.h"

#include "ui/graphics/Painter.h"

namespace ui::testing {
namespace {

constexpr TColor kBlue = 0xFF0000;
constexpr TColor kGreen = 0x00FF00;

TEST_F(UiFixture, ControlsPaintBackToFrontClippedToTheirBounds) {
  LoggingControl* back = AddControl("Back", Bounds(10, 10, 40, 20), clRed);
  back->paintArea = TRect{-10, -10, 100, 100};  // far beyond its bounds
  AddControl("Front", Bounds(30, 15, 40, 20), kBlue);
  app.ProcessMessages();

  EXPECT_EQ(Pixel(5, 5), clWhite);    // the form colour
  EXPECT_EQ(Pixel(15, 12), clRed);    // Back alone
  EXPECT_EQ(Pixel(35, 20), kBlue);    // Front over Back
  EXPECT_EQ(Pixel(49, 29), kBlue);
  EXPECT_EQ(Pixel(52, 12), clWhite);  // Back's oversized fill is cut at its right edge
  EXPECT_EQ(Pixel(15, 31), clWhite);  // and at its bottom edge
}

TEST_F(UiFixture, InvalidatingAControlRepaintsWhatMeetsItAndPresentsOnlyThat) {
  LoggingControl* back = AddControl("Back", Bounds(0, 0, 200, 100), kGreen);
  LoggingControl* spot = AddControl("Spot", Bounds(30, 15, 40, 20), kBlue);
  LoggingControl* aside = AddControl("Aside", Bounds(150, 60, 20, 20), clRed);
  app.ProcessMessages();
  HeadlessWindow* window = HeadlessBackend::WindowOf(*form);
  window->ClearPresented();
  back->paints = spot->paints = aside->paints = 0;

  spot->Invalidate();
  app.ProcessMessages();

  EXPECT_EQ(back->paints, 1);  // beneath, within the spot's area only
  EXPECT_EQ(spot->paints, 1);
  EXPECT_EQ(aside->paints, 0);
  EXPECT_EQ(window->Presented(), std::vector<TRect>{Bounds(30, 15, 40, 20)});
  app.ProcessMessages();
  EXPECT_EQ(spot->paints, 1) << "a painted area stays valid";
}

TEST_F(UiFixture, FormColourIsNotPaintedUnderOpaqueControls) {
  for (bool opaque : {true, false}) {
    SCOPED_TRACE(opaque ? "opaque" : "not opaque");
    LoggingControl* spot = AddControl("Spot", Bounds(30, 15, 40, 20));
    spot->paintArea = TRect{};  // paints nothing itself
    if (opaque) spot->SetControlStyle(spot->ControlStyle() + TControlStyleFlag::csOpaque);
    app.ProcessMessages();
    // Leave a mark that only the form's background fill would wipe out.
    graphics::CreatePainter(*form->BackBuffer())->FillRect(form->ClientRect(), kGreen);

    spot->Invalidate();
    app.ProcessMessages();
    EXPECT_EQ(Pixel(40, 20), opaque ? kGreen : clWhite);
    EXPECT_EQ(Pixel(5, 5), kGreen) << "only the invalid area is painted";
    delete spot;
  }
}

TEST_F(UiFixture, HidingAControlRepaintsWhatLayBeneathIt) {
  LoggingControl* spot = AddControl("Spot", Bounds(30, 15, 40, 20), kBlue);
  app.ProcessMessages();
  ASSERT_EQ(Pixel(40, 20), kBlue);
  spot->SetVisible(false);
  app.ProcessMessages();
  EXPECT_EQ(Pixel(40, 20), clWhite);
  spot->paints = 0;
  spot->Invalidate();
  app.ProcessMessages();
  EXPECT_EQ(spot->paints, 0);
}

TEST_F(UiFixture, MovingAControlRepaintsBothPlaces) {
  LoggingControl* spot = AddControl("Spot", Bounds(30, 15, 40, 20), kBlue);
  app.ProcessMessages();
  spot->SetBounds(120, 50, 40, 20);
  app.ProcessMessages();
  EXPECT_EQ(Pixel(40, 20), clWhite);
  EXPECT_EQ(Pixel(130, 60), kBlue);
}

// Only the paint cycle draws: outside it the canvas measures and leaves the
// back buffer and the screen alone, and the next paint draws as usual.
TEST_F(UiFixture, CanvasOutsideThePaintCycleOnlyMeasures) {
  LoggingControl* spot = AddControl("Spot", Bounds(30, 15, 40, 20), kBlue);
  app.ProcessMessages();
  HeadlessWindow* window = HeadlessBackend::WindowOf(*form);
  window->ClearPresented();

  TCanvas& canvas = spot->Canvas();
  EXPECT_FALSE(canvas.HasTarget());
  EXPECT_GT(canvas.TextExtent("Orvane").cx, 0);
  canvas.Brush.Color = kGreen;
  canvas.FillRect({0, 0, 40, 20});
  EXPECT_EQ(Pixel(36, 21), kBlue);
  app.ProcessMessages();
  EXPECT_TRUE(window->Presented().empty());

  spot->fill = kGreen;
  spot->Repaint();
  EXPECT_EQ(Pixel(36, 21), kGreen);
}

TEST_F(UiFixture, ControlWithoutParentHasNoCanvasTarget) {
  LoggingControl loose(nullptr, log);
  EXPECT_FALSE(loose.Canvas().HasTarget());
}

TEST(FormWindow, NothingIsInvalidBeforeTheWindowExistsAndAllAfter) {
  HeadlessBackend backend;
  TApplication app(backend);
  auto* form = new TForm(&app);
  form->SetClientSize(50, 40);
  form->Invalidate();
  EXPECT_FALSE(form->HasInvalidArea());
  form->HandleNeeded();
  EXPECT_TRUE(form->HasInvalidArea());
  EXPECT_FALSE(HeadlessBackend::WindowOf(*form)->Shown());
}

}  // namespace
}  // namespace ui::testing
