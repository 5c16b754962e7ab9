#include "ui/display/HintPlacement.h"

#include <algorithm>

namespace ui {
namespace {

// The pointer's arrow at scale 1: a hint starts below it.
constexpr int kPointerHeight = 20;

// `under` is where the hint's top-left corner goes; `aboveBottom` where its
// bottom goes when the area has no room below.
TRect Place(TSize size, TPoint under, int aboveBottom, const TRect& area) {
  int x = under.X;
  int y = under.Y;
  if (y + size.cy > area.Bottom) y = aboveBottom - size.cy;
  x = std::clamp(x, area.Left, std::max(area.Left, area.Right - size.cx));
  y = std::clamp(y, area.Top, std::max(area.Top, area.Bottom - size.cy));
  return Bounds(x, y, size.cx, size.cy);
}

}  // namespace

TRect HintBelowPointer(TSize size, TPoint pointer, const TRect& area, ScaleFactor scale) {
  return Place(size, {pointer.X, pointer.Y + scale.Apply(kPointerHeight)}, pointer.Y, area);
}

TRect HintBelowControl(TSize size, const TRect& control, const TRect& area) {
  return Place(size, {control.Left, control.Bottom}, control.Top, area);
}

}  // namespace ui
