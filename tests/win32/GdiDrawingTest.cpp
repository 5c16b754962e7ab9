// Drawing over GDI: rectangles, pictures and text land on exactly the pixels
// they should, cut to the clip, and regions come back as disjoint rectangles.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ui/graphics/EmbeddedFace.h"
#include "ui/graphics/Painter.h"
#include "ui/graphics/Region.h"
#include "ui/graphics/Surface.h"
#include "ui/graphics/TextEngine.h"

namespace {

using namespace ui;
using namespace ui::graphics;

constexpr std::uint32_t kRed = 0x00FF0000;  // as pixels: 0x00RRGGBB
constexpr std::uint32_t kBlue = 0x000000FF;
constexpr TColor kRedColor = 0x000000FF;  // as TColor: red in the lowest byte
constexpr TColor kBlueColor = 0x00FF0000;

std::uint32_t At(const Surface& s, int x, int y) {
  return s.Pixels()[y * s.Stride() + x] & 0x00FFFFFF;
}

// The pixels of `colour`, as the rectangle that bounds them (empty without any).
TRect Covered(const Surface& s, std::uint32_t colour) {
  TRect box{};
  for (int y = 0; y < s.Size().cy; ++y) {
    for (int x = 0; x < s.Size().cx; ++x) {
      if (At(s, x, y) == colour) box = UnionRect(box, Bounds(x, y, 1, 1));
    }
  }
  return box;
}

TEST(GdiDrawing, RectanglesFillExactlyTheirPixelsInsideTheClipAtTheOrigin) {
  struct Case {
    const char* what;
    TPoint origin;
    TRect clip;
    TRect fill;
    TRect expected;
  };
  const Case cases[] = {
      {"plain", {0, 0}, Bounds(0, 0, 40, 30), Bounds(2, 3, 5, 4), Bounds(2, 3, 5, 4)},
      {"moved by the origin", {10, 5}, Bounds(-10, -5, 40, 30), Bounds(2, 3, 5, 4), Bounds(12, 8, 5, 4)},
      {"cut by the clip", {0, 0}, Bounds(4, 4, 10, 10), Bounds(0, 0, 8, 8), Bounds(4, 4, 4, 4)},
      {"beyond the surface", {0, 0}, Bounds(0, 0, 40, 30), Bounds(35, 25, 20, 20), Bounds(35, 25, 5, 5)},
      {"inverted", {0, 0}, Bounds(0, 0, 40, 30), TRect{8, 8, 2, 2}, TRect{}},
      {"inside an inverted clip", {0, 0}, TRect{8, 8, 2, 2}, Bounds(0, 0, 40, 30), TRect{}},
  };
  for (const Case& c : cases) {
    const auto surface = CreateSurface({40, 30}, PixelFormat::Opaque);
    {
      const auto painter = CreatePainter(*surface);
      painter->SetOrigin(c.origin);
      painter->PushClip(c.clip);
      painter->FillRect(c.fill, kRedColor);
    }
    EXPECT_EQ(Covered(*surface, kRed), c.expected) << c.what;
  }
}

TEST(GdiDrawing, ClipsNestAndComeOffInTurn) {
  const auto surface = CreateSurface({40, 30}, PixelFormat::Opaque);
  {
    const auto painter = CreatePainter(*surface);
    painter->PushClip(Bounds(0, 0, 20, 20));
    painter->PushClip(Bounds(10, 10, 20, 20));
    painter->FillRect(Bounds(0, 0, 40, 30), kRedColor);
    painter->PopClip();
    painter->FillRect(Bounds(0, 0, 5, 5), kBlueColor);
    painter->PopClip();
    painter->PopClip();  // one too many leaves the whole surface
    painter->FillRect(Bounds(35, 25, 5, 5), kBlueColor);
  }
  EXPECT_EQ(Covered(*surface, kRed), Bounds(10, 10, 10, 10));
  EXPECT_EQ(At(*surface, 0, 0), kBlue);
  EXPECT_EQ(At(*surface, 39, 29), kBlue);
}

TEST(GdiDrawing, PicturesAreCopiedOrBlendedAtNaturalSize) {
  const auto opaque = CreateSurface({4, 3}, PixelFormat::Opaque);
  const auto translucent = CreateSurface({4, 3}, PixelFormat::PremultipliedAlpha);
  for (int i = 0; i < 12; ++i) {
    opaque->Pixels()[i] = kBlue;
    translucent->Pixels()[i] = 0x80800000;  // half-covering red, premultiplied
  }
  opaque->PixelsChanged();
  translucent->PixelsChanged();

  const auto target = CreateSurface({20, 10}, PixelFormat::Opaque);
  {
    const auto painter = CreatePainter(*target);
    painter->FillRect(Bounds(0, 0, 20, 10), clWhite);
    painter->PushClip(Bounds(0, 0, 12, 10));
    painter->DrawSurface({1, 2}, *opaque);
    painter->DrawSurface({10, 2}, *translucent);  // its right half lies outside the clip
  }
  EXPECT_EQ(Covered(*target, kBlue), Bounds(1, 2, 4, 3));
  const std::uint32_t blended = At(*target, 10, 2);
  EXPECT_EQ(blended >> 16, 0xFFu);                         // red stays full
  EXPECT_NEAR(static_cast<int>(blended & 0xFF), 0x7F, 2);  // white's blue halved
  EXPECT_EQ(At(*target, 12, 2), 0x00FFFFFFu);
}

TEST(GdiDrawing, RegionsComeBackAsDisjointRectanglesCoveringTheSameArea) {
  Region region(Bounds(0, 0, 10, 10));
  region.Add(Bounds(5, 5, 10, 10));
  region.Add(TRect{20, 20, 10, 10});  // inverted: adds nothing
  region.Subtract(Bounds(2, 2, 2, 2));
  const Region copy = region;
  region.Clear();
  EXPECT_TRUE(region.Empty());

  std::vector<TRect> rects;
  copy.ForEachRect([&](const TRect& r) { rects.push_back(r); });
  int area = 0;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    area += rects[i].Width() * rects[i].Height();
    for (std::size_t j = i + 1; j < rects.size(); ++j) {
      EXPECT_TRUE(IsRectEmpty(IntersectRect(rects[i], rects[j])));
      // Banded: top to bottom, then left to right.
      EXPECT_TRUE(rects[i].Top < rects[j].Top ||
                  (rects[i].Top == rects[j].Top && rects[i].Left < rects[j].Left));
    }
  }
  EXPECT_EQ(area, 100 + 100 - 25 - 4);
}

TFont Verdana(bool bold) {
  TFont font;
  font.SetName("Verdana");
  font.SetHeight(-11);
  font.SetCharset(TFontCharset::ANSI_CHARSET);
  if (bold) font.SetStyle({TFontStyle::fsBold});
  return font;
}

TEST(GdiDrawing, TextMeasuresAsOneLineAndDrawsInsideItsBoxAndTheClip) {
  TextEngine& engine = PlatformTextEngine();
  const TSize regular = engine.Measure(Verdana(false), "Parcourir le CD");
  const TSize bold = engine.Measure(Verdana(true), "Parcourir le CD");
  const TSize accented = engine.Measure(Verdana(false), "Sélectionnez");
  EXPECT_GT(regular.cx, 0);
  EXPECT_GE(regular.cy, 11);
  EXPECT_GT(bold.cx, regular.cx);
  EXPECT_EQ(accented.cy, regular.cy);
  EXPECT_EQ(engine.Measure(Verdana(false), "").cx, 0);

  const auto surface = CreateSurface({200, 40}, PixelFormat::Opaque);
  {
    const auto painter = CreatePainter(*surface);
    painter->SetOrigin({5, 0});
    painter->PushClip(Bounds(0, 0, 40, 40));
    engine.Draw(*painter, Verdana(false), kRedColor, {5, 10}, "Parcourir le CD");
  }
  const TRect inked = Covered(*surface, kRed);
  ASSERT_FALSE(IsRectEmpty(inked));
  EXPECT_GE(inked.Left, 10);
  EXPECT_GE(inked.Top, 10);
  EXPECT_LE(inked.Bottom, 10 + regular.cy);
  EXPECT_LE(inked.Right, 45);  // the clip ends at 40 + the origin's 5
}

// A typeface the system lacks draws in the embedded face, registered for the
// process, not in a wider one GDI picks: the label's first word, in bold
// Verdana, fits the label's 74 pixels with Verdana (Windows) or without (Wine).
TEST(GdiDrawing, ATypefaceTheSystemLacksDrawsInTheEmbeddedFace) {
  TextEngine& engine = PlatformTextEngine();
  for (bool bold : {false, true}) {
    TFont missing = Verdana(bold);
    missing.SetName("No Such Typeface");
    const TSize substituted = engine.Measure(missing, "Sélectionnez un produit");
    TFont embedded = Verdana(bold);
    embedded.SetName(std::string(kEmbeddedFamily));
    EXPECT_EQ(substituted, engine.Measure(embedded, "Sélectionnez un produit"))
        << (bold ? "bold" : "regular");
  }
  EXPECT_LE(engine.Measure(Verdana(true), "Sélectionnez").cx, 74);
}

}  // namespace
