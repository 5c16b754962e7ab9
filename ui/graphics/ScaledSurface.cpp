// Bilinear enlargement and area-averaged reduction over the Surface interface
// alone, the same on every platform.
#include "ui/graphics/ScaledSurface.h"

#include <algorithm>
#include <cstdint>
#include <vector>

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

// One source pixel's share in a target pixel of a reduction.
struct Share {
  int source;
  int weight;  // in units of 1 / (source length): a target pixel's shares add up to it
};

// For each target pixel along an axis of `sourceLength` reduced to
// `targetLength`, the source pixels it covers and how much of each: target
// pixel i covers source [i * s / t, (i + 1) * s / t), counted in 1/t pixels.
std::vector<std::vector<Share>> SharesAlong(int sourceLength, int targetLength) {
  std::vector<std::vector<Share>> shares(static_cast<std::size_t>(targetLength));
  for (int i = 0; i < targetLength; ++i) {
    const long long begin = 1LL * i * sourceLength, end = begin + sourceLength;
    for (long long j = begin / targetLength; j * targetLength < end && j < sourceLength; ++j) {
      const long long covered = std::min(end, (j + 1) * targetLength) - std::max(begin, j * targetLength);
      if (covered > 0) shares[std::size_t(i)].push_back({int(j), int(covered)});
    }
  }
  return shares;
}

// `pixels` (count of them `step` apart) averaged by `shares` of `total`.
std::uint32_t Average(const std::uint32_t* pixels, std::ptrdiff_t step, const std::vector<Share>& shares,
                      int total) {
  std::uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    long long sum = 0;
    for (const Share& share : shares)
      sum += static_cast<long long>(pixels[share.source * step] >> shift & 0xFF) * share.weight;
    out |= std::uint32_t((sum + total / 2) / total) << shift;
  }
  return out;
}

// Each target pixel the mean of the source pixels it covers, each counted by
// how much of it lies inside: no source pixel is skipped, so fine detail
// becomes its mean colour instead of shimmering.
void Reduce(const Surface& source, Surface& target) {
  const TSize from = source.Size(), to = target.Size();
  const std::vector<std::vector<Share>> across = SharesAlong(from.cx, to.cx);
  const std::vector<std::vector<Share>> down = SharesAlong(from.cy, to.cy);
  // Rows first, into a buffer as tall as the source and as wide as the target.
  std::vector<std::uint32_t> rows(std::size_t(to.cx) * std::size_t(from.cy));
  for (int y = 0; y < from.cy; ++y) {
    const std::uint32_t* in = source.Pixels() + std::ptrdiff_t(y) * source.Stride();
    for (int x = 0; x < to.cx; ++x)
      rows[std::size_t(y) * std::size_t(to.cx) + std::size_t(x)] =
          Average(in, 1, across[std::size_t(x)], from.cx);
  }
  for (int y = 0; y < to.cy; ++y) {
    std::uint32_t* out = target.Pixels() + std::ptrdiff_t(y) * target.Stride();
    for (int x = 0; x < to.cx; ++x) out[x] = Average(rows.data() + x, to.cx, down[std::size_t(y)], from.cy);
  }
}

}  // namespace

std::unique_ptr<Surface> ScaledCopy(const Surface& source, TSize size) {
  std::unique_ptr<Surface> copy = CreateSurface(size, PixelFormat::Opaque);
  const TSize from = source.Size();
  if (from.cx <= 0 || from.cy <= 0) return copy;
  if (size.cx <= from.cx && size.cy <= from.cy) {
    Reduce(source, *copy);
    copy->PixelsChanged();
    return copy;
  }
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
