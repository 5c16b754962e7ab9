// Setting a widget-layer colour as cairo's source.
#pragma once

#include <cairo.h>

#include "ui/base/Types.h"

namespace ui::x11 {

inline void SetSourceColor(cairo_t* cr, TColor color) {
  const TColor rgb = ColorToRGB(color);
  cairo_set_source_rgb(cr, GetRValue(rgb) / 255.0, GetGValue(rgb) / 255.0, GetBValue(rgb) / 255.0);
}

}  // namespace ui::x11
