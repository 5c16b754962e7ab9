// An owning handle for a cairo surface.
#pragma once

#include <cairo.h>

#include <memory>

namespace ui {

struct SurfaceRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfaceHandle = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

}  // namespace ui
