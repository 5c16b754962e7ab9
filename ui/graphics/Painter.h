// Painter: draws on one surface. Coordinates are relative to an origin, and
// everything drawn is cut to the current clip. Made by CreatePainter; drawing
// is complete in the surface's pixels once the painter is gone.
#pragma once

#include <memory>

#include "ui/base/Types.h"

namespace ui::graphics {

class Surface;

class Painter {
 public:
  virtual ~Painter() = default;

  // Where (0, 0) lies on the surface; the clip does not move with it.
  virtual void SetOrigin(TPoint origin) = 0;
  virtual TPoint Origin() const = 0;

  // Narrows the clip to `rect` (current coordinates) until the matching PopClip.
  virtual void PushClip(const TRect& rect) = 0;
  virtual void PopClip() = 0;

  // An empty or inverted rectangle draws nothing.
  virtual void FillRect(const TRect& rect, TColor color) = 0;
  // At natural size with its top-left corner at `at`: an opaque picture
  // replaces what is beneath, one with alpha is blended over it.
  virtual void DrawSurface(TPoint at, const Surface& picture) = 0;

  // For pictures that write their pixels straight into the target instead of
  // drawing a surface of their own: the target, and the clip in its
  // coordinates (without the origin). Call the target's PixelsChanged() after.
  virtual Surface& Target() = 0;
  virtual TRect SurfaceClip() const = 0;
};

// The painter starts with its origin at (0, 0) and the whole surface as clip.
std::unique_ptr<Painter> CreatePainter(Surface& target);

}  // namespace ui::graphics
