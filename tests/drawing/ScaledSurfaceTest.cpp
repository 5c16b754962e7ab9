// A picture brought to another size for a screen no artwork was made for.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "tests/drawing/PixelProbe.h"
#include "ui/graphics/ScaledSurface.h"

namespace {

using drawing_test::MakeSurface;
using drawing_test::PixelAt;
using ui::TSize;

constexpr ui::TColor kWhite = 0xFFFFFF;

// Black and white pixels in turn, the finest detail a picture can have.
std::unique_ptr<ui::graphics::Surface> Checkerboard(int width, int height) {
  auto surface = MakeSurface(width, height, ui::clBlack);
  for (int y = 0; y < height; ++y)
    for (int x = (y % 2); x < width; x += 2) surface->Pixels()[y * surface->Stride() + x] = kWhite;
  surface->PixelsChanged();
  return surface;
}

// The double-size artwork made smaller for 1.25, 1.5 and 1.75 times: every
// source pixel counts, so the finest detail becomes grey, the nearer to its
// mean the more source pixels a copy's pixel covers; a copy that sampled some
// source pixels and skipped others would show them nearly pure.
TEST(ScaledCopy, MadeSmallerEachPixelIsTheMeanOfWhatItCovers) {
  const auto board = Checkerboard(64, 48);
  const struct {
    TSize size;
    std::uint32_t lowest, highest;
  } cases[] = {{{40, 30}, 0x60, 0xA0}, {{48, 36}, 0x60, 0xA0}, {{56, 42}, 0x30, 0xD0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.size.cx) + "x" + std::to_string(c.size.cy));
    const auto copy = ui::graphics::ScaledCopy(*board, c.size);
    ASSERT_EQ(copy->Size(), c.size);
    long long sum = 0;
    for (int y = 0; y < c.size.cy; ++y)
      for (int x = 0; x < c.size.cx; ++x) {
        const std::uint32_t grey = PixelAt(copy.get(), x, y) & 0xFF;
        sum += grey;
        ASSERT_TRUE(grey >= c.lowest && grey <= c.highest) << x << "," << y << ": " << grey;
      }
    EXPECT_NEAR(double(sum) / (c.size.cx * c.size.cy), 127.5, 2.0);
  }
}

// A flat colour stays exactly that colour at any size, and the two halves of
// a picture stay apart but for the one column or row they share.
TEST(ScaledCopy, FlatColourStaysExactAndHalvesStayApart) {
  const ui::TColor colour = 0x3C7AB1;
  const auto flat = MakeSurface(64, 48, colour);
  for (const TSize size : {TSize{40, 30}, TSize{48, 36}, TSize{96, 72}}) {
    const auto copy = ui::graphics::ScaledCopy(*flat, size);
    EXPECT_EQ(drawing_test::CountDifferent(copy.get(), {0, 0, size.cx, size.cy}, colour), 0)
        << size.cx << "x" << size.cy;
  }
  auto halves = MakeSurface(64, 48, ui::clBlack);
  for (int y = 0; y < 48; ++y)
    for (int x = 32; x < 64; ++x) halves->Pixels()[y * halves->Stride() + x] = kWhite;
  halves->PixelsChanged();
  const auto copy = ui::graphics::ScaledCopy(*halves, {40, 30});
  // Source column 32 starts at 20 of the copy exactly: nothing is shared.
  EXPECT_EQ(drawing_test::CountDifferent(copy.get(), {0, 0, 20, 30}, ui::clBlack), 0);
  EXPECT_EQ(drawing_test::CountDifferent(copy.get(), {20, 0, 40, 30}, kWhite), 0);
}

}  // namespace
