// Monitors through RandR 1.5, which also knows monitors that users define
// themselves (one large output split in two, say).
#include "ui/x11/Monitors.h"

#include <X11/extensions/Xrandr.h>

#include <algorithm>

namespace ui::x11 {

TRect CentringArea(const std::vector<Monitor>& monitors, const PointerQuery& pointer, TSize screen) {
  for (const Monitor& monitor : monitors)
    if (monitor.primary) return monitor.bounds;
  const TRect whole{0, 0, screen.cx, screen.cy};
  // Without a monitor smaller than the screen, any answer leads to the whole screen.
  if (std::all_of(monitors.begin(), monitors.end(), [&](const Monitor& m) { return m.bounds == whole; }))
    return whole;
  const std::optional<TPoint> at = pointer();
  if (!at) return whole;
  // Monitors may overlap (one defined over part of another): the smallest
  // one under the pointer is the one the user looks at.
  const Monitor* underPointer = nullptr;
  auto area = [](const TRect& r) { return long(r.Width()) * r.Height(); };
  for (const Monitor& monitor : monitors)
    if (PtInRect(monitor.bounds, *at) && (!underPointer || area(monitor.bounds) < area(underPointer->bounds)))
      underPointer = &monitor;
  return underPointer ? underPointer->bounds : whole;
}

TRect UsableArea(const TRect& monitor, const std::optional<TRect>& workArea) {
  if (!workArea) return monitor;
  // The work area spans every monitor; a panel on this one makes it smaller.
  const TRect usable = IntersectRect(monitor, *workArea);
  return IsRectEmpty(usable) ? monitor : usable;
}

std::vector<Monitor> ListMonitors(Display* display, Window root) {
  int eventBase = 0, errorBase = 0, major = 0, minor = 0;
  if (!XRRQueryExtension(display, &eventBase, &errorBase) || !XRRQueryVersion(display, &major, &minor) ||
      major < 1 || (major == 1 && minor < 5))
    return {};
  int count = 0;
  XRRMonitorInfo* info = XRRGetMonitors(display, root, True, &count);
  std::vector<Monitor> monitors;
  for (int i = 0; i < count; ++i)
    monitors.push_back({Bounds(info[i].x, info[i].y, info[i].width, info[i].height), info[i].primary != 0});
  if (info != nullptr) XRRFreeMonitors(info);
  return monitors;
}

}  // namespace ui::x11
