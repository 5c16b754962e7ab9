// Reduces the colours of a small picture to a palette by median cut: the
// colour space is split, box by box, at the median of its widest channel.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace artwork {

using Colour = std::array<std::uint8_t, 3>;  // red, green, blue

class MedianCut {
 public:
  // At most `size` colours that stand for `colours` (which may repeat: a
  // colour seen often weighs more). Fewer when there are fewer distinct ones.
  static std::vector<Colour> Palette(const std::vector<Colour>& colours, std::size_t size);

  // Index of the palette entry nearest to `colour`.
  static std::size_t Nearest(const std::vector<Colour>& palette, Colour colour);
};

}  // namespace artwork
