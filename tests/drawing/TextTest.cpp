// Text on a canvas: measuring, drawing with and without a background, wrapping,
// and malformed UTF-8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/drawing/PixelProbe.h"
#include "ui/Canvas.h"
#include "ui/base/Utf8.h"
#include "ui/graphics/Painter.h"
#include "ui/graphics/TextEngine.h"

namespace {

using drawing_test::CountDifferent;
using drawing_test::MakeSurface;
using drawing_test::PixelAt;
using ui::TCanvas;
using ui::TFont;
using ui::TFontStyle;

TFont Verdana(int height, ui::TFontStyles style = {}) {
  TFont font;
  font.SetName("Verdana");
  font.SetHeight(height);
  font.SetStyle(style);
  return font;
}

TEST(TextMeasure, CalcRectKeepsLeftTopAndSetsWidthAndLineHeight) {
  TCanvas canvas;
  canvas.Font.Assign(Verdana(-11));
  const std::string caption = "  Parcourir le CD";
  const int width = canvas.TextExtent(caption).cx;
  ASSERT_GT(width, 0);

  ui::TRect r{5, 7, 500, 400};
  const int height = canvas.DrawText(caption, r, ui::DT_CALCRECT | ui::DT_SINGLELINE);
  EXPECT_EQ(r, (ui::TRect{5, 7, 5 + width, 7 + 13}));
  EXPECT_EQ(height, 13);
}

// The platform's line for an 11-pixel character height is 13 pixels, bold or not;
// a positive height asks for the whole cell.
TEST(TextMeasure, LineHeightMatchesThePlatform) {
  TCanvas canvas;
  struct Case {
    int height;
    ui::TFontStyles style;
    int line;
  };
  for (const Case& c : {Case{-11, {}, 13}, Case{-11, {TFontStyle::fsBold}, 13}, Case{13, {}, 13},
                        Case{20, {TFontStyle::fsItalic}, 20}}) {
    canvas.Font.Assign(Verdana(c.height, c.style));
    EXPECT_EQ(canvas.TextExtent("Orvane").cy, c.line) << "height " << c.height;
  }
}

// Widths are sums of whole-pixel advances, without kerning, so a text measures
// the same whole as in pieces; bold text is wider.
TEST(TextMeasure, WidthIsTheSumOfAdvances) {
  TCanvas canvas;
  canvas.Font.Assign(Verdana(-11));
  for (const char* pair : {"AV", "To", "Ty", "LT", "r."}) {
    const std::string text = pair;
    EXPECT_EQ(canvas.TextExtent(text).cx,
              canvas.TextExtent(text.substr(0, 1)).cx + canvas.TextExtent(text.substr(1)).cx)
        << text;
  }
  const int regular = canvas.TextExtent("Ferrox 5.5").cx;
  canvas.Font.SetStyle({TFontStyle::fsBold});
  EXPECT_GT(canvas.TextExtent("Ferrox 5.5").cx, regular);
}

TEST(TextMeasure, MalformedUtf8IsMeasuredAsReplacementCharacters) {
  TCanvas canvas;
  canvas.Font.Assign(Verdana(-11));
  const std::string replacement = "\xEF\xBF\xBD";
  const std::string badByte = "a\xFF";
  EXPECT_EQ(canvas.TextExtent(badByte + "b").cx, canvas.TextExtent("a" + replacement + "b").cx);
  EXPECT_EQ(canvas.TextExtent("S\xE9lection").cx,
            canvas.TextExtent("S" + replacement + "lection").cx);
  auto surface = MakeSurface(100, 20, ui::clWhite);
  canvas.SetTarget(surface.get(), {0, 0}, {0, 0, 100, 20});
  canvas.TextOut(0, 0, "\xC3\x28\xF0\x9F\x98");  // bad continuation, cut-off sequence
}

TEST(Utf8, EachBadByteBecomesOneReplacement) {
  struct Case {
    std::string text;
    std::u32string expected;
  };
  const char32_t bad = ui::kReplacementCharacter;
  const std::vector<Case> cases = {
      {"S\xC3\xA9", U"S\u00E9"},
      {"\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u20AC\U0001F600"},
      {"\x80x", {bad, U'x'}},                      // stray continuation byte
      {"\xC0\xAF", {bad, bad}},                    // overlong '/'
      {"\xED\xA0\x80", {bad, bad, bad}},           // surrogate
      {"\xF4\x90\x80\x80", {bad, bad, bad, bad}},  // above U+10FFFF
      {"\xE2\x82", {bad, bad}},                    // cut off at the end
      {"\xC3(", {bad, U'('}},                      // continuation missing
      {"\xFF", {bad}},
  };
  for (const Case& c : cases) {
    std::u32string decoded;
    for (std::size_t pos = 0; pos < c.text.size();) decoded += ui::NextCodePoint(c.text, pos);
    EXPECT_EQ(decoded, c.expected) << "case " << (&c - cases.data());
  }
}

TEST(TextDraw, ClearBrushLeavesTheBackgroundSolidBrushFillsTheBox) {
  TCanvas canvas;
  canvas.Font.Assign(Verdana(-11));
  canvas.Font.SetColor(ui::clBlack);
  const ui::TSize box = canvas.TextExtent("Orvane");

  auto surface = MakeSurface(120, 30, ui::clRed);
  canvas.SetTarget(surface.get(), {0, 0}, {0, 0, 120, 30});
  canvas.Brush.Style = ui::TBrushStyle::bsClear;
  canvas.TextOut(10, 5, "Orvane");
  const ui::TRect textBox = ui::Bounds(10, 5, box.cx, box.cy);
  // Glyphs land in the box; everything around it, and the box's corner, stays red.
  EXPECT_GT(CountDifferent(surface.get(), textBox, ui::clRed), 0);
  EXPECT_EQ(CountDifferent(surface.get(), {0, 0, 120, 5}, ui::clRed), 0);
  EXPECT_EQ(CountDifferent(surface.get(), {0, 5, 10, 30}, ui::clRed), 0);
  EXPECT_EQ(CountDifferent(surface.get(), {textBox.Right + 1, 0, 120, 30}, ui::clRed), 0);
  EXPECT_EQ(PixelAt(surface.get(), 10, 5), ui::clRed);

  auto solid = MakeSurface(120, 30, ui::clRed);
  canvas.SetTarget(solid.get(), {0, 0}, {0, 0, 120, 30});
  canvas.Brush = {ui::clWhite, ui::TBrushStyle::bsSolid};
  canvas.TextOut(10, 5, "Orvane");
  EXPECT_EQ(PixelAt(solid.get(), 10, 5), ui::clWhite);
  EXPECT_EQ(PixelAt(solid.get(), textBox.Right - 1, textBox.Bottom - 1), ui::clWhite);
  EXPECT_EQ(PixelAt(solid.get(), textBox.Right, textBox.Bottom), ui::clRed);
}

TEST(TextDraw, OriginAndClipApplyToText) {
  TCanvas canvas;
  canvas.Font.Assign(Verdana(-11));
  canvas.Brush.Color = ui::clWhite;
  auto surface = MakeSurface(100, 40, ui::clRed);
  // A control at (20, 10) of size 30 x 20: its (0, 0) is the surface's (20, 10).
  canvas.SetTarget(surface.get(), {20, 10}, ui::Bounds(20, 10, 30, 20));
  canvas.TextOut(0, 0, "Parcourir le contenu");
  EXPECT_EQ(PixelAt(surface.get(), 20, 10), ui::clWhite);
  EXPECT_EQ(PixelAt(surface.get(), 49, 22), ui::clWhite);
  EXPECT_EQ(CountDifferent(surface.get(), {50, 0, 100, 40}, ui::clRed), 0);
  EXPECT_EQ(CountDifferent(surface.get(), {0, 0, 20, 40}, ui::clRed), 0);
}

// cairo would draw a rectangle of negative width leftwards; the canvas must not.
TEST(Canvas, InvertedRectanglesAreEmpty) {
  TCanvas canvas;
  canvas.Font.Assign(Verdana(-11));
  canvas.Brush.Color = ui::clBlack;
  auto surface = MakeSurface(40, 40, ui::clWhite);
  canvas.SetTarget(surface.get(), {0, 0}, {0, 0, 40, 40});
  canvas.FillRect({30, 30, 10, 10});
  ui::TRect inverted{30, 30, 10, 10};
  canvas.DrawText("Orvane", inverted, 0);
  canvas.SetTarget(surface.get(), {0, 0}, {30, 30, 10, 10});
  canvas.FillRect({0, 0, 40, 40});
  EXPECT_EQ(CountDifferent(surface.get(), {0, 0, 40, 40}, ui::clWhite), 0);
}

// Fixed metrics make the wrapping exact: every character is 6 pixels wide.
class FixedMetrics : public ui::graphics::TextEngine {
 public:
  ui::TSize Measure(const TFont&, std::string_view utf8) override {
    return {6 * static_cast<int>(utf8.size()), 13};
  }
  void Draw(ui::graphics::Painter& painter, const TFont&, ui::TColor color, ui::TPoint at,
            std::string_view utf8) override {
    // A block per line, in the font colour.
    painter.FillRect(ui::Bounds(at.X, at.Y, 6 * static_cast<int>(utf8.size()), 13), color);
  }
};

class WrappedText : public ::testing::Test {
 protected:
  FixedMetrics metrics;
};

TEST_F(WrappedText, BreaksBetweenWordsNeverInsideOne) {
  TCanvas canvas(&metrics);
  struct Case {
    const char* text;
    int width;
    ui::TSize expected;  // widest line, total height
  };
  for (const Case& c : {
           Case{"aaa bbb ccc", 42, {42, 26}},      // "aaa bbb" fits exactly
           Case{"aaa bbb ccc", 41, {18, 39}},      // one word a line
           Case{"extraordinary a", 30, {78, 26}},  // the long word stands alone, uncut
           Case{"one\r\ntwo\nthree", 200, {30, 39}},
           Case{"", 50, {0, 13}},
       }) {
    ui::TRect r{0, 0, c.width, 0};
    canvas.DrawText(c.text, r, ui::DT_CALCRECT | ui::DT_WORDBREAK);
    EXPECT_EQ((ui::TSize{r.Width(), r.Height()}), c.expected) << c.text << " in " << c.width;
  }
}

TEST_F(WrappedText, DrawsEachLineBelowTheLastClippedToTheRectangle) {
  TCanvas canvas(&metrics);
  canvas.Font.SetColor(ui::clBlack);
  canvas.Brush.Style = ui::TBrushStyle::bsClear;
  auto surface = MakeSurface(80, 60, ui::clWhite);
  canvas.SetTarget(surface.get(), {0, 0}, {0, 0, 80, 60});
  ui::TRect r{0, 0, 40, 30};
  canvas.DrawText("aaa bbbbbbbbbb cc", r, ui::DT_WORDBREAK);
  EXPECT_EQ(CountDifferent(surface.get(), {0, 0, 18, 13}, ui::clBlack), 0);  // "aaa"
  EXPECT_EQ(CountDifferent(surface.get(), {18, 0, 80, 13}, ui::clWhite), 0);
  // "bbbbbbbbbb", cut at 40
  EXPECT_EQ(CountDifferent(surface.get(), {0, 13, 40, 26}, ui::clBlack), 0);
  EXPECT_EQ(CountDifferent(surface.get(), {40, 13, 80, 60}, ui::clWhite), 0);
  EXPECT_EQ(CountDifferent(surface.get(), {0, 26, 12, 30}, ui::clBlack), 0);  // "cc", cut at 30
  EXPECT_EQ(CountDifferent(surface.get(), {0, 30, 80, 60}, ui::clWhite), 0);
}

}  // namespace
