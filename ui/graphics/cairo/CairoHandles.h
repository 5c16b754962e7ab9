// Owning handles for the cairo objects the drawing implementation keeps.
#pragma once

#include <cairo.h>

#include <memory>

namespace ui::graphics {

// The destroy calls drop one reference, so an object lives on while cairo or another holder still
// has its own. A handle must therefore be given a reference it may release.
struct SurfaceRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfaceHandle = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

struct ContextRelease {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using ContextHandle = std::unique_ptr<cairo_t, ContextRelease>;

struct RegionRelease {
  void operator()(cairo_region_t* region) const { cairo_region_destroy(region); }
};
using RegionHandle = std::unique_ptr<cairo_region_t, RegionRelease>;

}  // namespace ui::graphics
