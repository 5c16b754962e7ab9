// Copies a surface of opaque pixels to an X window: straight from memory with
// XPutImage on a 24-bit true-colour screen, through a cairo Xlib surface on
// any other.
#pragma once

#include <X11/Xlib.h>

#include "ui/base/Types.h"
#include "ui/x11/Connection.h"

typedef struct _cairo_surface cairo_surface_t;

namespace ui::graphics {
class Surface;
}

namespace ui::x11 {

class BufferCopier {
 public:
  BufferCopier(Connection& connection, Window window, TSize size);
  ~BufferCopier();
  BufferCopier(const BufferCopier&) = delete;
  BufferCopier& operator=(const BufferCopier&) = delete;

  // The window's new size (needed by the cairo path only).
  void SetSize(TSize size);
  // Copies `rect` of `buffer` to the same place of the window; does not flush.
  void Copy(const graphics::Surface* buffer, const TRect& rect);

 private:
  bool ScreenTakesBufferPixels() const;
  void PutPixels(const graphics::Surface& buffer, const TRect& rect);

  Connection& connection_;
  Window window_;
  GC gc_ = nullptr;                    // the direct path
  cairo_surface_t* target_ = nullptr;  // the cairo path
};

}  // namespace ui::x11
