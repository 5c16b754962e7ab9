// CairoPainter: each call leaves the context as it found it, apart from the
// clip stack, so calls can come in any order.
#include "ui/graphics/cairo/CairoPainter.h"

#include "ui/graphics/cairo/CairoSurface.h"

namespace ui::graphics {

CairoPainter::CairoPainter(CairoSurface& target) : target_(target), context_(cairo_create(target.Native())) {}

CairoPainter::~CairoPainter() { cairo_surface_flush(cairo_get_target(context_.get())); }

void CairoPainter::SetOrigin(TPoint origin) {
  origin_ = origin;
  cairo_identity_matrix(context_.get());
  cairo_translate(context_.get(), origin.X, origin.Y);
}

void CairoPainter::PushClip(const TRect& rect) {
  cairo_t* cr = context_.get();
  cairo_save(cr);
  // cairo would take an inverted rectangle leftwards or upwards; it is empty instead.
  if (IsRectEmpty(rect)) {
    cairo_rectangle(cr, rect.Left, rect.Top, 0, 0);
  } else {
    cairo_rectangle(cr, rect.Left, rect.Top, rect.Width(), rect.Height());
  }
  cairo_clip(cr);
  ++clipDepth_;
}

void CairoPainter::PopClip() {
  if (clipDepth_ == 0) return;
  --clipDepth_;
  cairo_restore(context_.get());
  // The origin may have moved since the clip was pushed; it outlives the clip.
  SetOrigin(origin_);
}

void CairoPainter::SetSourceColor(TColor color) {
  const TColor rgb = ColorToRGB(color);
  cairo_set_source_rgb(context_.get(), GetRValue(rgb) / 255.0, GetGValue(rgb) / 255.0,
                       GetBValue(rgb) / 255.0);
}

void CairoPainter::FillRect(const TRect& rect, TColor color) {
  if (IsRectEmpty(rect)) return;
  cairo_t* cr = context_.get();
  SetSourceColor(color);
  cairo_rectangle(cr, rect.Left, rect.Top, rect.Width(), rect.Height());
  cairo_fill(cr);
}

void CairoPainter::DrawSurface(TPoint at, const Surface& picture) {
  const TSize size = picture.Size();
  if (size.cx <= 0 || size.cy <= 0) return;
  cairo_t* cr = context_.get();
  cairo_save(cr);  // the restore lets go of the picture
  cairo_set_source_surface(cr, AsCairo(picture).Native(), at.X, at.Y);
  cairo_rectangle(cr, at.X, at.Y, size.cx, size.cy);
  cairo_fill(cr);
  cairo_restore(cr);
}

Surface& CairoPainter::Target() { return target_; }

TRect CairoPainter::SurfaceClip() const {
  // Clips are whole-pixel rectangles and the origin a whole-pixel shift, so
  // the clip's extents are exact.
  double left = 0, top = 0, right = 0, bottom = 0;
  cairo_clip_extents(context_.get(), &left, &top, &right, &bottom);
  const TRect clip{int(left), int(top), int(right), int(bottom)};
  if (IsRectEmpty(clip)) return TRect{};
  return Bounds(clip.Left + origin_.X, clip.Top + origin_.Y, clip.Width(), clip.Height());
}

std::unique_ptr<Painter> CreatePainter(Surface& target) {
  return std::make_unique<CairoPainter>(AsCairo(target));
}

}  // namespace ui::graphics
