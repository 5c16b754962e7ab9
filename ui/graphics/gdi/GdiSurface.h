// GdiSurface: pixels in a top-down 32-bit DIB section, selected into a memory
// device context of its own so that GDI can draw on it and copy from it.
#pragma once

#include "ui/graphics/Surface.h"
#include "ui/graphics/gdi/WindowsApi.h"

namespace ui::graphics {

class GdiSurface final : public Surface {
 public:
  // Throws std::bad_alloc when the system cannot give the bitmap.
  GdiSurface(TSize size, PixelFormat format);
  ~GdiSurface() override;
  GdiSurface(const GdiSurface&) = delete;
  GdiSurface& operator=(const GdiSurface&) = delete;

  TSize Size() const override { return size_; }
  PixelFormat Format() const override { return format_; }
  // GDI may batch its drawing; the pixels are read only after it has flushed.
  std::uint32_t* Pixels() override;
  const std::uint32_t* Pixels() const override;
  int Stride() const override { return size_.cx; }
  // GDI reads the DIB's memory directly: nothing to tell it.
  void PixelsChanged() override {}

  HDC DeviceContext() const { return dc_; }

 private:
  TSize size_;
  PixelFormat format_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previousBitmap_ = nullptr;
  std::uint32_t* pixels_ = nullptr;
};

// The surfaces of this build are all GDI surfaces.
const GdiSurface& AsGdi(const Surface& surface);
GdiSurface& AsGdi(Surface& surface);

}  // namespace ui::graphics
