// Owning handles for cairo objects, so every exit path releases them.
#pragma once

#include <cairo.h>

#include <memory>

namespace artwork {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
struct PatternDeleter {
  void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};

using SurfaceHandle = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using ContextHandle = std::unique_ptr<cairo_t, ContextDeleter>;
using PatternHandle = std::unique_ptr<cairo_pattern_t, PatternDeleter>;

// An opaque-or-alpha 32-bit image of the given size; throws when cairo cannot make it.
SurfaceHandle MakeImageSurface(int width, int height);

}  // namespace artwork
