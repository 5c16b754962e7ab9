// CairoPainter: a painter over a cairo context on a cairo image surface.
#pragma once

#include "ui/graphics/Painter.h"
#include "ui/graphics/cairo/CairoHandles.h"

namespace ui::graphics {

class CairoSurface;

class CairoPainter final : public Painter {
 public:
  // The context holds its own reference to the surface's pixels.
  explicit CairoPainter(CairoSurface& target);
  ~CairoPainter() override;
  CairoPainter(const CairoPainter&) = delete;
  CairoPainter& operator=(const CairoPainter&) = delete;

  void SetOrigin(TPoint origin) override;
  TPoint Origin() const override { return origin_; }
  void PushClip(const TRect& rect) override;
  void PopClip() override;
  void FillRect(const TRect& rect, TColor color) override;
  void DrawSurface(TPoint at, const Surface& picture) override;
  Surface& Target() override;
  TRect SurfaceClip() const override;

  // Set up with the origin and the clip; for the text engine and for the X11
  // back-end's own boxes.
  cairo_t* Context() const { return context_.get(); }
  void SetSourceColor(TColor color);

 private:
  CairoSurface& target_;
  ContextHandle context_;
  TPoint origin_;
  int clipDepth_ = 0;
};

inline CairoPainter& AsCairo(Painter& painter) { return static_cast<CairoPainter&>(painter); }

}  // namespace ui::graphics
