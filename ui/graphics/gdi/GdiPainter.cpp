// Rectangles with a solid brush, opaque pictures with BitBlt and pictures with
// alpha with AlphaBlend, all cut to the painter's clip by a clip region.
#include "ui/graphics/gdi/GdiPainter.h"

#include <algorithm>

namespace ui::graphics {

namespace {

COLORREF ToColorRef(TColor color) {
  // An RGB TColor has red in its lowest byte, as a COLORREF has.
  return static_cast<COLORREF>(ColorToRGB(color) & 0x00FFFFFF);
}

// GDI leaves the top byte of a pixel it fills at zero, which in a surface
// with alpha is transparent; such surfaces are filled by hand.
void FillWithAlpha(GdiSurface& surface, const TRect& r, TColor color) {
  const TColor rgb = ColorToRGB(color);
  const std::uint32_t pixel = 0xFF000000u | (std::uint32_t(GetRValue(rgb)) << 16) |
                              (std::uint32_t(GetGValue(rgb)) << 8) | std::uint32_t(GetBValue(rgb));
  std::uint32_t* pixels = surface.Pixels();
  for (int y = r.Top; y < r.Bottom; ++y) {
    std::fill(pixels + y * surface.Stride() + r.Left, pixels + y * surface.Stride() + r.Right, pixel);
  }
}

}  // namespace

GdiPainter::GdiPainter(GdiSurface& target) : target_(target) {
  const TSize size = target.Size();
  clips_.push_back(Bounds(0, 0, size.cx, size.cy));
}

GdiPainter::~GdiPainter() {
  SelectClipRgn(target_.DeviceContext(), nullptr);
  GdiFlush();
}

TRect GdiPainter::ToSurface(const TRect& rect) const {
  TRect r = rect;
  OffsetRect(r, origin_.X, origin_.Y);
  return r;
}

void GdiPainter::PushClip(const TRect& rect) {
  // An inverted rectangle is empty, and so is every clip inside it.
  const TRect r = IsRectEmpty(rect) ? TRect{} : ToSurface(rect);
  TRect narrowed = IntersectRect(clips_.back(), r);
  if (IsRectEmpty(narrowed)) narrowed = TRect{};
  clips_.push_back(narrowed);
}

void GdiPainter::PopClip() {
  if (clips_.size() > 1) clips_.pop_back();
}

HDC GdiPainter::Prepare() {
  const TRect& clip = clips_.back();
  HRGN region = CreateRectRgn(clip.Left, clip.Top, clip.Right, clip.Bottom);
  SelectClipRgn(target_.DeviceContext(), region);
  DeleteObject(region);
  return target_.DeviceContext();
}

void GdiPainter::FillRect(const TRect& rect, TColor color) {
  if (IsRectEmpty(rect)) return;
  const TRect r = IntersectRect(ToSurface(rect), clips_.back());
  if (IsRectEmpty(r)) return;
  if (target_.Format() == PixelFormat::PremultipliedAlpha) {
    FillWithAlpha(target_, r, color);
    return;
  }
  HDC dc = Prepare();
  HBRUSH brush = CreateSolidBrush(ToColorRef(color));
  const RECT area{r.Left, r.Top, r.Right, r.Bottom};
  ::FillRect(dc, &area, brush);
  DeleteObject(brush);
}

void GdiPainter::DrawSurface(TPoint at, const Surface& picture) {
  const TSize size = picture.Size();
  if (size.cx <= 0 || size.cy <= 0 || IsRectEmpty(clips_.back())) return;
  HDC dc = Prepare();
  HDC source = AsGdi(picture).DeviceContext();
  const int x = at.X + origin_.X;
  const int y = at.Y + origin_.Y;
  if (picture.Format() == PixelFormat::Opaque) {
    BitBlt(dc, x, y, size.cx, size.cy, source, 0, 0, SRCCOPY);
    return;
  }
  const BLENDFUNCTION over{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  GdiAlphaBlend(dc, x, y, size.cx, size.cy, source, 0, 0, size.cx, size.cy, over);
}

std::unique_ptr<Painter> CreatePainter(Surface& target) {
  return std::make_unique<GdiPainter>(AsGdi(target));
}

}  // namespace ui::graphics
