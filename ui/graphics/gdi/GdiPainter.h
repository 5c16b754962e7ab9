// GdiPainter: draws with GDI on a GDI surface's device context. The origin
// and clip are the painter's own and are applied to the shared context
// before each drawing call, so that several painters may take turns.
#pragma once

#include <vector>

#include "ui/graphics/Painter.h"
#include "ui/graphics/gdi/GdiSurface.h"

namespace ui::graphics {

class GdiPainter final : public Painter {
 public:
  explicit GdiPainter(GdiSurface& target);
  ~GdiPainter() override;
  GdiPainter(const GdiPainter&) = delete;
  GdiPainter& operator=(const GdiPainter&) = delete;

  void SetOrigin(TPoint origin) override { origin_ = origin; }
  TPoint Origin() const override { return origin_; }
  void PushClip(const TRect& rect) override;
  void PopClip() override;
  void FillRect(const TRect& rect, TColor color) override;
  void DrawSurface(TPoint at, const Surface& picture) override;
  Surface& Target() override { return target_; }
  TRect SurfaceClip() const override { return clips_.back(); }

  // The target's context with this painter's clip selected; drawing on it
  // takes surface coordinates (add Origin()).
  HDC Prepare();
  // The current clip in surface coordinates.
  const TRect& Clip() const { return clips_.back(); }

 private:
  TRect ToSurface(const TRect& rect) const;

  GdiSurface& target_;
  TPoint origin_;
  std::vector<TRect> clips_;  // each the intersection of those below it
};

}  // namespace ui::graphics
