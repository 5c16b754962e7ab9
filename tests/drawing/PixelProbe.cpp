// Small helpers for reading and preparing pixels of cairo image surfaces in tests.
#include "tests/drawing/PixelProbe.h"

#include <cstdlib>
#include <cstring>

namespace drawing_test {

ui::SurfaceHandle MakeSurface(int width, int height, ui::TColor color) {
  ui::SurfaceHandle surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  cairo_t* cr = cairo_create(surface.get());
  cairo_set_source_rgb(cr, ui::GetRValue(color) / 255.0, ui::GetGValue(color) / 255.0,
                       ui::GetBValue(color) / 255.0);
  cairo_paint(cr);
  cairo_destroy(cr);
  return surface;
}

ui::TColor PixelAt(cairo_surface_t* surface, int x, int y) {
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::uint32_t pixel;
  std::memcpy(&pixel, data + y * stride + x * 4, 4);  // native-endian 0xAARRGGBB
  const int red = (pixel >> 16) & 0xFF;
  const int green = (pixel >> 8) & 0xFF;
  const int blue = pixel & 0xFF;
  return red | green << 8 | blue << 16;
}

int CountDifferent(cairo_surface_t* surface, const ui::TRect& rect, ui::TColor color) {
  int count = 0;
  for (int y = rect.Top; y < rect.Bottom; ++y)
    for (int x = rect.Left; x < rect.Right; ++x) count += PixelAt(surface, x, y) != color;
  return count;
}

bool Near(ui::TColor a, ui::TColor b, int tolerance) {
  for (int shift : {0, 8, 16}) {
    if (std::abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF)) > tolerance) return false;
  }
  return true;
}

}  // namespace drawing_test
