#include "ui/x11/BufferCopier.h"

#include <X11/Xutil.h>
#include <cairo-xlib.h>
#include <cairo.h>

#include <bit>

#include "ui/graphics/cairo/CairoSurface.h"

namespace ui::x11 {

BufferCopier::BufferCopier(Connection& connection, Window window, TSize size)
    : connection_(connection), window_(window) {
  Display* display = connection_.Native();
  if (ScreenTakesBufferPixels()) {
    gc_ = XCreateGC(display, window_, 0, nullptr);
  } else {
    target_ = cairo_xlib_surface_create(display, window_, connection_.ScreenVisual(), size.cx, size.cy);
  }
}

BufferCopier::~BufferCopier() {
  if (gc_) XFreeGC(connection_.Native(), gc_);
  if (target_) cairo_surface_destroy(target_);
}

void BufferCopier::SetSize(TSize size) {
  if (target_) cairo_xlib_surface_set_size(target_, size.cx, size.cy);
}

void BufferCopier::Copy(const graphics::Surface* buffer, const TRect& rect) {
  if (buffer == nullptr) return;
  if (gc_) {
    PutPixels(*buffer, rect);
    return;
  }
  cairo_t* cr = cairo_create(target_);
  cairo_rectangle(cr, rect.Left, rect.Top, rect.Width(), rect.Height());
  cairo_clip(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, graphics::AsCairo(*buffer).Native(), 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(target_);
}

bool BufferCopier::ScreenTakesBufferPixels() const {
  // A 24-bit true-colour screen with 8 bits a channel stores each pixel as the
  // buffer does (RGB24: 32 bits, red in bits 16-23); XPutImage sends them as
  // they are and the server converts the byte order where it differs.
  const Visual* visual = connection_.ScreenVisual();
  Display* display = connection_.Native();
  return DefaultDepth(display, DefaultScreen(display)) == 24 && visual->c_class == TrueColor &&
         visual->red_mask == 0xFF0000 && visual->green_mask == 0x00FF00 && visual->blue_mask == 0x0000FF;
}

void BufferCopier::PutPixels(const graphics::Surface& buffer, const TRect& rect) {
  const int width = buffer.Size().cx;
  const int height = buffer.Size().cy;
  const TRect area = IntersectRect(rect, {0, 0, width, height});
  if (IsRectEmpty(area)) return;
  XImage image{};
  image.width = width;
  image.height = height;
  image.format = ZPixmap;
  // XPutImage only reads the pixels; Xlib's structure merely lacks the const.
  image.data = reinterpret_cast<char*>(const_cast<std::uint32_t*>(buffer.Pixels()));
  image.byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  image.bitmap_unit = 32;
  image.bitmap_bit_order = image.byte_order;
  image.bitmap_pad = 32;
  image.depth = 24;
  image.bytes_per_line = buffer.Stride() * 4;
  image.bits_per_pixel = 32;
  image.red_mask = 0xFF0000;
  image.green_mask = 0x00FF00;
  image.blue_mask = 0x0000FF;
  // The image only borrows the buffer's memory; it is never destroyed through Xlib.
  if (!XInitImage(&image)) return;
  XPutImage(connection_.Native(), window_, gc_, &image, area.Left, area.Top, area.Left, area.Top,
            unsigned(area.Width()), unsigned(area.Height()));
}

}  // namespace ui::x11
