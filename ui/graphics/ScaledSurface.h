// A picture brought to the size of a denser screen, where no artwork of that
// size exists. Made larger, each pixel of the copy is blended from the four
// nearest of the source, so it is smooth, not blocky; made smaller (the
// double-size artwork at one and a half times), each is the mean of the
// source pixels it covers, so none is skipped.
#pragma once

#include <memory>

#include "ui/graphics/Surface.h"

namespace ui::graphics {

// A copy of `source` (opaque) at `size`, made once for a picture that keeps it.
std::unique_ptr<Surface> ScaledCopy(const Surface& source, TSize size);

}  // namespace ui::graphics
