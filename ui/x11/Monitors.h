// Which part of the screen a window is centred in: the primary monitor, else
// the monitor under the pointer, else the whole screen.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <vector>

#include "ui/Types.h"

namespace ui::x11 {

struct Monitor {
  TRect bounds;
  bool primary = false;
};

// The choice itself, from what the server said.
TRect CentringArea(const std::vector<Monitor>& monitors, std::optional<TPoint> pointer, TSize screen);

// Whether the pointer can change CentringArea's choice: not with a primary
// monitor, nor when every monitor is the whole screen. Asking the server
// where the pointer is costs a round trip before the window can be shown.
bool PointerDecides(const std::vector<Monitor>& monitors, TSize screen);

// The monitors the server lists (RandR 1.5); none when it cannot list them.
std::vector<Monitor> ListMonitors(Display* display, Window root);

}  // namespace ui::x11
