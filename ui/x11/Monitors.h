// Which part of the screen a window is centred in: the primary monitor, else
// the monitor under the pointer, else the whole screen.
#pragma once

#include <X11/Xlib.h>

#include <functional>
#include <optional>
#include <vector>

#include "ui/base/Types.h"

namespace ui::x11 {

struct Monitor {
  TRect bounds;
  bool primary = false;
};

// Where the pointer is on the screen; nothing when it cannot be told.
using PointerQuery = std::function<std::optional<TPoint>()>;

// The choice itself, from what the server said. Asking the server where the
// pointer is costs a round trip before the window can be shown, so `pointer`
// is called only when its answer can change the choice.
TRect CentringArea(const std::vector<Monitor>& monitors, const PointerQuery& pointer, TSize screen);

// The part of `monitor` that windows may cover: its intersection with the
// desktop's work area, when there is one and they meet; else the whole monitor.
TRect UsableArea(const TRect& monitor, const std::optional<TRect>& workArea);

// The monitors the server lists (RandR 1.5); none when it cannot list them.
std::vector<Monitor> ListMonitors(Display* display, Window root);

}  // namespace ui::x11
