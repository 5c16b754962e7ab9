// The program's icon picture at a given size: a dark rounded tile with the
// ringed "O" of the wordmark.
#pragma once

#include "CairoHandles.h"

namespace artwork {

// Every pixel comes out fully opaque or fully transparent, as an icon's
// one-bit mask needs.
SurfaceHandle PaintIcon(int size);

}  // namespace artwork
