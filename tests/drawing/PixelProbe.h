// Small helpers for reading and preparing pixels of surfaces in tests.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/base/Types.h"
#include "ui/graphics/Surface.h"

namespace drawing_test {

// An opaque surface filled with `color`.
std::unique_ptr<ui::graphics::Surface> MakeSurface(int width, int height, ui::TColor color);

// The pixel at (x, y) as a TColor (red in the lowest byte).
ui::TColor PixelAt(const ui::graphics::Surface* surface, int x, int y);

// How many pixels of `rect` differ from `color`.
int CountDifferent(const ui::graphics::Surface* surface, const ui::TRect& rect, ui::TColor color);

// Whether each channel of a and b lies within `tolerance`.
bool Near(ui::TColor a, ui::TColor b, int tolerance);

}  // namespace drawing_test
