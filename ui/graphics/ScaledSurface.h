// A picture made larger for a denser screen, where no artwork of that size
// exists: each pixel of the copy is blended from the four nearest of the
// source, so a picture at one and a half times is smooth, not blocky.
#pragma once

#include <memory>

#include "ui/graphics/Surface.h"

namespace ui::graphics {

// A copy of `source` (opaque) at `size`, made once for a picture that keeps it.
std::unique_ptr<Surface> ScaledCopy(const Surface& source, TSize size);

}  // namespace ui::graphics
