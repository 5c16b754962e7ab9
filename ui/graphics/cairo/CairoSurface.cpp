// CairoSurface: pixels in a cairo image surface, zeroed when created.
#include "ui/graphics/cairo/CairoSurface.h"

#include <new>

namespace ui::graphics {

namespace {

cairo_format_t CairoFormat(PixelFormat format) {
  return format == PixelFormat::Opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32;
}

}  // namespace

CairoSurface::CairoSurface(TSize size, PixelFormat format)
    : handle_(cairo_image_surface_create(CairoFormat(format), size.cx, size.cy)),
      size_(size),
      format_(format) {
  if (cairo_surface_status(handle_.get()) != CAIRO_STATUS_SUCCESS) throw std::bad_alloc();
}

std::uint32_t* CairoSurface::Pixels() {
  cairo_surface_flush(handle_.get());
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(handle_.get()));
}

const std::uint32_t* CairoSurface::Pixels() const {
  cairo_surface_flush(handle_.get());
  return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(handle_.get()));
}

int CairoSurface::Stride() const {
  return cairo_image_surface_get_stride(handle_.get()) / int(sizeof(std::uint32_t));
}

void CairoSurface::PixelsChanged() { cairo_surface_mark_dirty(handle_.get()); }

std::unique_ptr<Surface> CreateSurface(TSize size, PixelFormat format) {
  return std::make_unique<CairoSurface>(size, format);
}

}  // namespace ui::graphics
