// Rectangle arithmetic and the resolution of system colours.
#include "ui/base/Types.h"

#include <algorithm>

namespace ui {

TRect IntersectRect(const TRect& a, const TRect& b) {
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
  return IsRectEmpty(r) ? TRect{} : r;
}

TRect UnionRect(const TRect& a, const TRect& b) {
  if (IsRectEmpty(a)) return IsRectEmpty(b) ? TRect{} : b;
  if (IsRectEmpty(b)) return a;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

namespace {

// A plain light desktop scheme; the values are given as 0xBBGGRR like every TColor.
TColor SystemColor(int index) {
  switch (index) {
    case 0x05: return 0xFFFFFF;  // window background
    case 0x08: return 0x000000;  // window text
    case 0x0F: return 0xF0F0F0;  // button face, dialog background
    case 0x17: return 0x000000;  // hint text
    case 0x18: return 0xE1FFFF;  // hint background, pale yellow
    default: return 0x000000;    // a colour this desktop does not name
  }
}

}  // namespace

TColor ColorToRGB(TColor color) {
  if (color < 0) return SystemColor(color & 0xFF);
  return color & 0xFFFFFF;
}

}  // namespace ui
