// Surfaces start black and take drawing whatever their size: small ones come
// from cairo's allocator, large ones from pages mapped for them alone.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>

#include "tests/drawing/PixelProbe.h"
#include "ui/graphics/Painter.h"
#include "ui/graphics/Surface.h"

namespace {

using drawing_test::CountDifferent;
using ui::graphics::PixelFormat;

struct SurfaceCase {
  const char* name;
  ui::TSize size;
  PixelFormat format;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SurfaceCase& c, std::ostream* out) { *out << c.name; }

class SurfaceTest : public testing::TestWithParam<SurfaceCase> {};

TEST_P(SurfaceTest, StartsAtZeroAndTakesDrawing) {
  const SurfaceCase& c = GetParam();
  auto surface = ui::graphics::CreateSurface(c.size, c.format);
  ASSERT_EQ(surface->Size(), c.size);
  ASSERT_GE(surface->Stride(), c.size.cx);

  const std::uint32_t* pixels = surface->Pixels();
  long nonZero = 0;
  for (int y = 0; y < c.size.cy; ++y)
    for (int x = 0; x < c.size.cx; ++x) nonZero += pixels[y * surface->Stride() + x] != 0;
  EXPECT_EQ(nonZero, 0);

  // The last row and column too: a mapping cut short would end before them.
  const ui::TRect whole = ui::Bounds(0, 0, c.size.cx, c.size.cy);
  ui::graphics::CreatePainter(*surface)->FillRect(whole, ui::clYellow);
  EXPECT_EQ(CountDifferent(surface.get(), whole, ui::clYellow), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, SurfaceTest,
    testing::Values(SurfaceCase{"OnePixel", {1, 1}, PixelFormat::Opaque},
                    SurfaceCase{"JustBelowMappedPages", {127, 128}, PixelFormat::Opaque},
                    SurfaceCase{"FirstMappedSize", {128, 128}, PixelFormat::PremultipliedAlpha},
                    SurfaceCase{"WindowBackBuffer", {657, 335}, PixelFormat::Opaque},
                    SurfaceCase{"OddWidthLarge", {1001, 77}, PixelFormat::PremultipliedAlpha}),
    [](const testing::TestParamInfo<SurfaceCase>& param) { return param.param.name; });

// Whether `address` lies in one of the process's mappings.
bool Mapped(const void* address) {
  std::ifstream maps("/proc/self/maps");
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  std::string line;
  while (std::getline(maps, line)) {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    if (std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR, &begin, &end) == 2 && begin <= at && at < end)
      return true;
  }
  return false;
}

TEST(SurfaceLifetimeTest, ALargeSurfaceGivesItsPagesBack) {
  auto surface = ui::graphics::CreateSurface({657, 335}, PixelFormat::Opaque);
  const void* pixels = surface->Pixels();
  ASSERT_TRUE(Mapped(pixels));
  surface.reset();
  EXPECT_FALSE(Mapped(pixels));
}

}  // namespace
