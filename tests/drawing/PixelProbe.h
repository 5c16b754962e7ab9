// Small helpers for reading and preparing pixels of cairo image surfaces in tests.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "ui/SurfaceHandle.h"
#include "ui/Types.h"

namespace drawing_test {

// An RGB24 surface filled with `color`.
ui::SurfaceHandle MakeSurface(int width, int height, ui::TColor color);

// The pixel at (x, y) as a TColor (red in the lowest byte).
ui::TColor PixelAt(cairo_surface_t* surface, int x, int y);

// How many pixels of `rect` differ from `color`.
int CountDifferent(cairo_surface_t* surface, const ui::TRect& rect, ui::TColor color);

// Whether each channel of a and b lies within `tolerance`.
bool Near(ui::TColor a, ui::TColor b, int tolerance);

}  // namespace drawing_test
