// The picture control, the text label and image lists, drawn by a shown
// headless form and checked on its pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/drawing/Jfif.h"
#include "tests/drawing/PixelProbe.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/FormClass.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/graphics/Painter.h"
#include "ui/graphics/TextEngine.h"
#include "ui/headless/HeadlessBackend.h"
#include "ui/pictures/ImageList.h"
#include "ui/pictures/JPEGImage.h"

namespace {

using drawing_test::kQuadrants;
using drawing_test::MakeJfif;
using drawing_test::Near;
using ui::TColor;

// Puts controls on a small white form over the headless backend and compares the form's back
// buffer with expected colours. The fixture shows the form, a test adds and changes controls, and
// app.ProcessMessages() must run before pixels are read, because that is when changes get painted.
// Label tests swap in a text engine of solid blocks, so that line breaks and cuts fall on exact
// pixels. The image list test needs no form and draws straight onto a surface of its own.
const ui::TFormClass kFormClass{"TDrawingForm", nullptr, "", &ui::CreateFormOf<ui::TForm>, {}};
constexpr TColor kGrey = 0x808080;

// A white 120 x 80 form, shown and painted.
class ShownForm : public ::testing::Test {
 protected:
  void SetUp() override {
    form = app.CreateForm(kFormClass);
    form->SetClientSize(120, 80);
    form->SetColor(ui::clWhite);
    form->Show();
    app.ProcessMessages();
  }
  // Saves a picture of the form only when the test failed and the artifacts variable is set; the
  // file is named after suite and test.
  void TearDown() override {
    const char* dir = std::getenv("LAUNCHER_TEST_ARTIFACTS");
    if (!HasFailure() || !dir) return;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::create_directories(dir);
    ui::HeadlessBackend::SavePng(
        *form, std::string(dir) + "/" + test->test_suite_name() + "." + test->name() + ".png");
  }

  template <class Control>
  Control* Add(ui::TRect bounds) {
    auto* control = new Control(form);
    control->SetParent(form);
    control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    return control;
  }
  TColor Pixel(int x, int y) { return drawing_test::PixelAt(form->BackBuffer(), x, y); }
  int CountDifferent(const ui::TRect& r, TColor color) {
    return drawing_test::CountDifferent(form->BackBuffer(), r, color);
  }

  // app is built on backend, so backend must be declared before it and is destroyed after it.
  ui::HeadlessBackend backend;
  ui::TApplication app{backend};
  ui::TForm* form = nullptr;
};

using ImageControl = ShownForm;

TEST_F(ImageControl, DrawsThePictureAtNaturalSizeFromItsCorner) {
  // Wider and taller than its 64 x 48 picture, as the launcher's background is.
  ui::TImage* image = Add<ui::TImage>(ui::Bounds(10, 5, 100, 70));
  image->Picture().SetGraphic(ui::TJPEGImage::FromBytes(MakeJfif(64, 48)));
  app.ProcessMessages();

  // Centring would start the picture at (28, 16), as (100 - 64) / 2 = 18 and (70 - 48) / 2 = 11,
  // and leave this pixel white.
  EXPECT_TRUE(Near(Pixel(10 + 2, 5 + 2), kQuadrants[0], 8)) << "neither centred nor moved";
  EXPECT_TRUE(Near(Pixel(10 + 61, 5 + 45), kQuadrants[3], 8)) << "not stretched";
  // The control reaches to x = 110 and y = 75, the picture only to 74 and 53. The two strips
  // between must stay white, which also rules out stretching.
  EXPECT_EQ(CountDifferent({10 + 64, 5, 110, 75}, ui::clWhite), 0);
  EXPECT_EQ(CountDifferent({10, 5 + 48, 110, 75}, ui::clWhite), 0);
  EXPECT_EQ(image->Width(), 100) << "no AutoSize: the control keeps its size";
}

TEST_F(ImageControl, APictureLargerThanTheControlIsCutAtItsBounds) {
  auto* image = Add<ui::TImage>(ui::Bounds(10, 5, 40, 30));
  image->Picture().SetGraphic(ui::TJPEGImage::FromBytes(MakeJfif(64, 48)));
  app.ProcessMessages();
  EXPECT_TRUE(Near(Pixel(10 + 16, 5 + 12), kQuadrants[0], 8));
  // The quadrants meet at (32, 24) in the picture, so column 39 already lies in the top-right one
  // and row 29 in the bottom-left one.
  EXPECT_TRUE(Near(Pixel(10 + 39, 5 + 12), kQuadrants[1], 8));   // the last column
  EXPECT_TRUE(Near(Pixel(10 + 16, 5 + 29), kQuadrants[2], 16));  // the last row
  EXPECT_EQ(CountDifferent({50, 0, 120, 80}, ui::clWhite), 0);
  EXPECT_EQ(CountDifferent({0, 35, 120, 80}, ui::clWhite), 0);
}

TEST_F(ImageControl, AutoSizeTakesThePictureSizeAndAssigningRepaints) {
  ui::TPicture holder;
  holder.SetGraphic(ui::TJPEGImage::FromBytes(MakeJfif(64, 48)));

  auto* image = Add<ui::TImage>(ui::Bounds(0, 0, 20, 20));
  image->SetAutoSize(true);
  image->Picture().Assign(holder);
  // The new size is expected at once, before any message is processed.
  EXPECT_EQ(image->BoundsRect(), ui::Bounds(0, 0, 64, 48));
  app.ProcessMessages();
  // This point lies outside the old 20 x 20 bounds, so it shows the picture only if the grown area
  // was painted.
  EXPECT_TRUE(Near(Pixel(50, 40), kQuadrants[3], 8));

  // A picture that does not decode keeps the size and shows nothing.
  image->Picture().SetGraphic(ui::TJPEGImage::FromBytes(std::vector<std::uint8_t>{1, 2, 3}));
  app.ProcessMessages();
  EXPECT_EQ(image->BoundsRect(), ui::Bounds(0, 0, 64, 48));
  EXPECT_EQ(CountDifferent({0, 0, 120, 80}, ui::clWhite), 0);

  // Turning AutoSize on fits the picture already held.
  auto* later = Add<ui::TImage>(ui::Bounds(70, 0, 10, 10));
  later->Picture().Assign(holder);
  later->SetAutoSize(true);
  EXPECT_EQ(later->BoundsRect(), ui::Bounds(70, 0, 64, 48));
}

// Fixed metrics that draw each line as a solid block: 6 pixels a character, 13 a line.
class BlockText : public ui::graphics::TextEngine {
 public:
  // Width counts bytes, not characters, so expected positions hold only for ASCII captions.
  ui::TSize Measure(const ui::TFont&, std::string_view utf8) override {
    return {6 * static_cast<int>(utf8.size()), 13};
  }
  void Draw(ui::graphics::Painter& painter, const ui::TFont&, ui::TColor color, ui::TPoint at,
            std::string_view utf8) override {
    painter.FillRect(ui::Bounds(at.X, at.Y, 6 * static_cast<int>(utf8.size()), 13), color);
  }
};

class LabelControl : public ShownForm {
 protected:
  void SetUp() override {
    // The engine is set before the form is first shown, so real fonts never take part. The
    // backdrop is added before a test's label and so lies beneath it.
    app.SetTextEngine(&blocks_);
    ShownForm::SetUp();
    // A picture beneath, whose top-left (red) quadrant covers the whole form.
    auto* backdrop = Add<ui::TImage>(ui::Bounds(0, 0, 120, 80));
    // Each quadrant of a 240 x 160 picture is 120 x 80, the size of the form.
    backdrop->Picture().SetGraphic(ui::TJPEGImage::FromBytes(MakeJfif(240, 160)));
  }
  void TearDown() override {
    ShownForm::TearDown();
    // blocks_ is destroyed before the base fixture's app, which must not keep a pointer to it.
    app.SetTextEngine(nullptr);
  }

 private:
  BlockText blocks_;
};

TEST_F(LabelControl, WrapsBetweenWordsWithinItsWidth) {
  // At 6 pixels a character, 40 pixels hold six. "aaa bbb" needs 42 and breaks, "bbb cc" needs 36
  // and fits, and the ten d's need 60 and are cut. Three lines of 13 fill the height of 39.
  auto* label = Add<ui::TLabel>(ui::Bounds(10, 10, 40, 39));
  label->SetTransparent(true);
  label->SetWordWrap(true);
  label->Font().SetColor(ui::clBlack);
  label->SetCaption("aaa bbb cc dddddddddd");  // "aaa", "bbb cc", "dddddddddd" cut at 40
  app.ProcessMessages();

  EXPECT_EQ(CountDifferent(ui::Bounds(10, 10, 18, 13), ui::clBlack), 0);
  EXPECT_EQ(CountDifferent(ui::Bounds(10, 23, 36, 13), ui::clBlack), 0);
  EXPECT_EQ(CountDifferent(ui::Bounds(10, 36, 40, 13), ui::clBlack), 0);
  // Transparent: the picture shows right of the short lines and around the label.
  EXPECT_TRUE(Near(Pixel(10 + 30, 15), kQuadrants[0], 8));
  EXPECT_TRUE(Near(Pixel(10 + 38, 25), kQuadrants[0], 8));
  EXPECT_TRUE(Near(Pixel(52, 40), kQuadrants[0], 8)) << "the long word is cut at the edge";
}

TEST_F(LabelControl, OneLineWithoutWrapAndItsColourUnlessTransparent) {
  auto* label = Add<ui::TLabel>(ui::Bounds(10, 10, 40, 30));
  label->SetColor(kGrey);
  label->Font().SetColor(ui::clBlack);
  label->SetCaption("aaa bbb cc");
  app.ProcessMessages();

  // The caption is 60 pixels wide and stays on one line, cut at 40. The remaining 30 - 13 = 17
  // rows show the label's own colour.
  EXPECT_EQ(CountDifferent(ui::Bounds(10, 10, 40, 13), ui::clBlack), 0) << "one line, cut at 40";
  EXPECT_EQ(CountDifferent(ui::Bounds(10, 23, 40, 17), kGrey), 0) << "the label's colour below it";
  EXPECT_TRUE(Near(Pixel(51, 10), kQuadrants[0], 8));

  label->SetTransparent(true);
  app.ProcessMessages();
  // Row 30 is below the text, which ends at row 23, so it was grey until the label became
  // transparent.
  EXPECT_TRUE(Near(Pixel(10 + 20, 30), kQuadrants[0], 8)) << "the picture shows again";
}

// Fills its whole area in one colour.
class Swatch : public ui::TGraphic {
 public:
  explicit Swatch(TColor color) : color_(color) {}
  int Width() const override { return 30; }
  int Height() const override { return 30; }
  void Draw(ui::TCanvas& canvas, int x, int y) const override {
    canvas.Brush.Color = color_;
    canvas.FillRect(ui::Bounds(x, y, Width(), Height()));
  }
  std::unique_ptr<TGraphic> Clone() const override { return std::make_unique<Swatch>(color_); }

 private:
  TColor color_;
};

TEST(ImageList, DrawsTheNumberedImageCutToItsSizeAndNothingOutsideTheList) {
  ui::TImageList list(nullptr);
  list.SetWidth(8);
  list.SetHeight(6);
  ui::TCanvas canvas;
  auto surface = drawing_test::MakeSurface(40, 40, ui::clWhite);
  canvas.SetTarget(surface.get(), {0, 0}, {0, 0, 40, 40});

  list.Draw(canvas, 0, 0, 0);  // empty list
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Add(std::make_unique<Swatch>(ui::clRed)), 0);
  EXPECT_EQ(list.Add(std::make_unique<Swatch>(kGrey)), 1);
  // With two images the valid indexes are 0 and 1, so 2 is the first past the end. Any drawing
  // here would spoil the white surface checked next.
  for (int outside : {-1, 2, 1000}) list.Draw(canvas, 0, 0, outside);
  EXPECT_EQ(drawing_test::CountDifferent(surface.get(), {0, 0, 40, 40}, ui::clWhite), 0);

  list.Draw(canvas, 4, 5, 1);
  // Image 1 must fill x 4 to 11 and y 5 to 10. Uncut, it would reach x = 33 and y = 34, into the
  // two strips checked below.
  EXPECT_EQ(drawing_test::CountDifferent(surface.get(), ui::Bounds(4, 5, 8, 6), kGrey), 0);
  EXPECT_EQ(drawing_test::CountDifferent(surface.get(), {12, 0, 40, 40}, ui::clWhite), 0);
  EXPECT_EQ(drawing_test::CountDifferent(surface.get(), {0, 11, 40, 40}, ui::clWhite), 0);
}

}  // namespace
