// Creation of the cairo image surfaces the artwork is drawn on.
#include "CairoHandles.h"

#include <stdexcept>
#include <string>

namespace artwork {

SurfaceHandle MakeImageSurface(int width, int height) {
  SurfaceHandle surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(
        "cannot create a " + std::to_string(width) + "x" + std::to_string(height) +
        " drawing surface: " + cairo_status_to_string(cairo_surface_status(surface.get())));
  }
  return surface;
}

}  // namespace artwork
