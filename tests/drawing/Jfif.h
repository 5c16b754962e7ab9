// Baseline JFIF pictures made by libjpeg's own compressor, for the tests.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/base/Types.h"

namespace drawing_test {

// The quadrants of MakeJfif's colour picture: top left, top right, bottom left, bottom right.
inline constexpr ui::TColor kQuadrants[4] = {0x0000FF, 0x00FF00, 0xFF0000,
                                             0xFFFFFF};  // red, green, blue, white

// A baseline JFIF of `width` x `height` in kQuadrants (or, when `grey`, a
// one-component ramp from black at the left to white at the right).
std::vector<std::uint8_t> MakeJfif(int width, int height, bool grey = false);

// A baseline JFIF of `width` x `height` in which every pixel differs from its
// neighbours, with its colour stored at half resolution as usual: a decoder
// that gets an edge or a row wrong shows it.
std::vector<std::uint8_t> MakeBusyJfif(int width, int height);

}  // namespace drawing_test
