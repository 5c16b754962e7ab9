// The program's icon picture at a given size: a dark rounded tile with the
// ringed "O" of the wordmark.
#pragma once

#include "CairoHandles.h"

namespace artwork {

// How the tile's outline meets the transparent background.
enum class IconEdge {
  Hard,    // every pixel fully opaque or fully transparent, as an .ico's one-bit mask needs
  Smooth,  // anti-aliased, for PNGs and the window system's icon, which keep alpha
};

SurfaceHandle PaintIcon(int size, IconEdge edge = IconEdge::Hard);

}  // namespace artwork
