// Bilinear enlargement over the Surface interface alone, the same on every platform.
#include "ui/graphics/ScaledSurface.h"

#include <algorithm>
#include <cstdint>

namespace ui::graphics {

namespace {

// Fixed point: 8 bits of fraction for the place between two source pixels.
constexpr int kFraction = 256;

std::uint32_t Blend(std::uint32_t a, std::uint32_t b, int weightB) {
  std::uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const int ca = int(a >> shift & 0xFF);
    const int cb = int(b >> shift & 0xFF);
    out |= std::uint32_t((ca * (kFraction - weightB) + cb * weightB) / kFraction) << shift;
  }
  return out;
}

// Where the centre of target pixel `i` falls among the source's pixels, as a
// first pixel and the weight of the next.
struct Sample {
  int first;
  int weight;
};

Sample SampleAt(int i, int sourceLength, int targetLength) {
  const long long centre = (2LL * i + 1) * sourceLength * kFraction / (2LL * targetLength) - kFraction / 2;
  const long long clamped = std::clamp<long long>(centre, 0, (sourceLength - 1LL) * kFraction);
  return {int(clamped / kFraction), int(clamped % kFraction)};
}

}  // namespace

std::unique_ptr<Surface> ScaledCopy(const Surface& source, TSize size) {
  std::unique_ptr<Surface> copy = CreateSurface(size, PixelFormat::Opaque);
  const TSize from = source.Size();
  if (from.cx <= 0 || from.cy <= 0) return copy;
  const std::uint32_t* in = source.Pixels();
  std::uint32_t* out = copy->Pixels();
  for (int y = 0; y < size.cy; ++y) {
    const Sample sy = SampleAt(y, from.cy, size.cy);
    const std::uint32_t* row0 = in + std::ptrdiff_t(sy.first) * source.Stride();
    const std::uint32_t* row1 = row0 + (sy.first + 1 < from.cy ? source.Stride() : 0);
    for (int x = 0; x < size.cx; ++x) {
      const Sample sx = SampleAt(x, from.cx, size.cx);
      const int next = sx.first + 1 < from.cx ? 1 : 0;
      const std::uint32_t top = Blend(row0[sx.first], row0[sx.first + next], sx.weight);
      const std::uint32_t bottom = Blend(row1[sx.first], row1[sx.first + next], sx.weight);
      out[std::ptrdiff_t(y) * copy->Stride() + x] = Blend(top, bottom, sy.weight);
    }
  }
  copy->PixelsChanged();
  return copy;
}

}  // namespace ui::graphics
