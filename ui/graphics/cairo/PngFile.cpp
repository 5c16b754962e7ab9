/*
 * Flushes the surface's pending cairo drawing, then has cairo encode it as a PNG, reducing its
 * status to a bool.
 */
#include "ui/graphics/cairo/PngFile.h"

#include "ui/graphics/cairo/CairoSurface.h"

namespace ui::graphics {

bool SavePng(const Surface& surface, const std::string& path) {
  cairo_surface_t* native = AsCairo(surface).Native();
  cairo_surface_flush(native);
  return cairo_surface_write_to_png(native, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace ui::graphics
