// CairoSurface: pixels in a cairo image surface, zeroed when created.
#include "ui/graphics/cairo/CairoSurface.h"

#include <sys/mman.h>

#include <cstddef>
#include <new>

namespace ui::graphics {

namespace {

cairo_format_t CairoFormat(PixelFormat format) {
  return format == PixelFormat::Opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32;
}

// From this size on, pixels come from pages mapped in one go rather than
// page by page as the first drawing touches them: a window's back buffer is
// hundreds of pages, each of which would otherwise stop the first paint for
// a fault of its own.
constexpr std::size_t kPrefaultedBytes = 64 * 1024;

struct Mapping {
  void* address;
  std::size_t length;
};

const cairo_user_data_key_t kMappingKey{};

void Unmap(void* data) {
  auto* mapping = static_cast<Mapping*>(data);
  munmap(mapping->address, mapping->length);
  delete mapping;
}

// An image surface over zeroed, already mapped pages that it unmaps when
// destroyed; null when the pages cannot be had.
cairo_surface_t* CreatePrefaulted(cairo_format_t format, TSize size, int stride, std::size_t length) {
  void* pixels = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (pixels == MAP_FAILED) return nullptr;
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels), format, size.cx, size.cy, stride);
  auto* mapping = new Mapping{pixels, length};
  if (cairo_surface_set_user_data(surface, &kMappingKey, mapping, Unmap) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    Unmap(mapping);
    return nullptr;
  }
  return surface;
}

cairo_surface_t* CreateImage(TSize size, PixelFormat format) {
  const cairo_format_t cairoFormat = CairoFormat(format);
  const int stride = cairo_format_stride_for_width(cairoFormat, size.cx);
  if (stride > 0 && size.cy > 0) {
    const std::size_t length = std::size_t(stride) * std::size_t(size.cy);
    if (length >= kPrefaultedBytes)
      if (cairo_surface_t* surface = CreatePrefaulted(cairoFormat, size, stride, length)) return surface;
  }
  return cairo_image_surface_create(cairoFormat, size.cx, size.cy);
}

}  // namespace

CairoSurface::CairoSurface(TSize size, PixelFormat format)
    : handle_(CreateImage(size, format)), size_(size), format_(format) {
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
