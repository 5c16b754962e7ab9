// A DIB section's 32-bit pixels are B, G, R, X bytes: 0x00RRGGBB in a
// little-endian word, the layout the surfaces promise.
#include "ui/graphics/gdi/GdiSurface.h"

#include <algorithm>
#include <new>

namespace ui::graphics {

GdiSurface::GdiSurface(TSize size, PixelFormat format)
    : size_{std::max(size.cx, 0), std::max(size.cy, 0)}, format_(format) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  // GDI cannot make an empty bitmap; an empty surface keeps a one-pixel one.
  info.bmiHeader.biWidth = std::max(size_.cx, 1);
  info.bmiHeader.biHeight = -std::max(size_.cy, 1);  // negative: the first row is the top one
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  // The section's memory comes zeroed from the system.
  bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  dc_ = CreateCompatibleDC(nullptr);
  if (!bitmap_ || !dc_) {
    if (bitmap_) DeleteObject(bitmap_);
    if (dc_) DeleteDC(dc_);
    throw std::bad_alloc();
  }
  pixels_ = static_cast<std::uint32_t*>(bits);
  previousBitmap_ = SelectObject(dc_, bitmap_);
}

GdiSurface::~GdiSurface() {
  SelectObject(dc_, previousBitmap_);
  DeleteDC(dc_);
  DeleteObject(bitmap_);
}

std::uint32_t* GdiSurface::Pixels() {
  GdiFlush();
  return pixels_;
}

const std::uint32_t* GdiSurface::Pixels() const {
  GdiFlush();
  return pixels_;
}

const GdiSurface& AsGdi(const Surface& surface) {
  return static_cast<const GdiSurface&>(surface);
}
GdiSurface& AsGdi(Surface& surface) {
  return static_cast<GdiSurface&>(surface);
}

std::unique_ptr<Surface> CreateSurface(TSize size, PixelFormat format) {
  return std::make_unique<GdiSurface>(size, format);
}

}  // namespace ui::graphics
