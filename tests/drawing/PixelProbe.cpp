// Small helpers for reading and preparing pixels of surfaces in tests.
#include "tests/drawing/PixelProbe.h"

#include <cstdlib>
#include <cstring>

#include "ui/graphics/Painter.h"

namespace drawing_test {

// Prepares surfaces through the painter but reads them back straight from pixel memory, so checks
// do not depend on the drawing code. CountDifferent compares exactly through PixelAt, while Near
// allows for JPEG loss.
std::unique_ptr<ui::graphics::Surface> MakeSurface(int width, int height, ui::TColor color) {
  auto surface = ui::graphics::CreateSurface({width, height}, ui::graphics::PixelFormat::Opaque);
  ui::graphics::CreatePainter(*surface)->FillRect(ui::Bounds(0, 0, width, height), color);
  return surface;
}

ui::TColor PixelAt(const ui::graphics::Surface* surface, int x, int y) {
  // The stride is counted in pixels here, not bytes, and may exceed the width.
  const std::uint32_t pixel = surface->Pixels()[y * surface->Stride() + x];  // 0xAARRGGBB
  const int red = (pixel >> 16) & 0xFF;
  const int green = (pixel >> 8) & 0xFF;
  const int blue = pixel & 0xFF;
  return red | green << 8 | blue << 16;
}

int CountDifferent(const ui::graphics::Surface* surface, const ui::TRect& rect, ui::TColor color) {
  int count = 0;
  // Right and Bottom are exclusive, so an empty or inverted rectangle counts 0.
  for (int y = rect.Top; y < rect.Bottom; ++y)
    for (int x = rect.Left; x < rect.Right; ++x) count += PixelAt(surface, x, y) != color;
  return count;
}

bool Near(ui::TColor a, ui::TColor b, int tolerance) {
  for (int shift : {0, 8, 16}) {
    // Channels are masked before subtracting so that no borrow crosses between them.
    if (std::abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF)) > tolerance) return false;
  }
  return true;
}

}  // namespace drawing_test
