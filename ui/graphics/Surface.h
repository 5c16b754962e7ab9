// Surface: a rectangle of 32-bit pixels in memory, the one kind of picture the
// widget layer draws on (a form's back buffer) and draws from (decoded pictures,
// icons). Each platform's drawing implementation provides it.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/base/Types.h"

namespace ui::graphics {

enum class PixelFormat {
  // 0x00RRGGBB in a native-endian 32-bit word; the top byte is ignored.
  Opaque,
  // 0xAARRGGBB, the colour channels already multiplied by alpha.
  PremultipliedAlpha,
};

class Surface {
 public:
  virtual ~Surface() = default;

  virtual TSize Size() const = 0;
  virtual PixelFormat Format() const = 0;

  // Row after row from the top, Stride() pixels apart. Drawing done through a
  // painter is complete in them. After writing pixels directly, call
  // PixelsChanged() before the next painter draws on or from the surface.
  virtual std::uint32_t* Pixels() = 0;
  virtual const std::uint32_t* Pixels() const = 0;
  virtual int Stride() const = 0;
  virtual void PixelsChanged() = 0;
};

// Every pixel starts as 0 (black, or transparent with alpha). Throws
// std::bad_alloc when the memory cannot be had.
std::unique_ptr<Surface> CreateSurface(TSize size, PixelFormat format);

}  // namespace ui::graphics
