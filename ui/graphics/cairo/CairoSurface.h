// CairoSurface: a surface held as a cairo image surface.
#pragma once

#include "ui/graphics/Surface.h"
#include "ui/graphics/cairo/CairoHandles.h"

namespace ui::graphics {

class CairoSurface final : public Surface {
 public:
  // Throws std::bad_alloc when cairo cannot have the memory.
  CairoSurface(TSize size, PixelFormat format);

  TSize Size() const override { return size_; }
  PixelFormat Format() const override { return format_; }
  std::uint32_t* Pixels() override;
  const std::uint32_t* Pixels() const override;
  int Stride() const override;
  void PixelsChanged() override;

  // The cairo surface itself, for code of this implementation and of the X11 back-end.
  cairo_surface_t* Native() const { return handle_.get(); }

 private:
  SurfaceHandle handle_;
  TSize size_;
  PixelFormat format_;
};

// Every surface of a build comes from the one implementation it links.
inline const CairoSurface& AsCairo(const Surface& surface) {
  return static_cast<const CairoSurface&>(surface);
}
inline CairoSurface& AsCairo(Surface& surface) { return static_cast<CairoSurface&>(surface); }

}  // namespace ui::graphics
