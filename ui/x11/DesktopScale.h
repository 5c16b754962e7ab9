// The scale the desktop asks of the windows on a display, as its toolkit
// reads it: the GDK_SCALE environment variable, else the Xft.dpi resource.
#pragma once

#include <X11/Xlib.h>

#include <optional>

#include "ui/base/ScaleFactor.h"

namespace ui::x11 {

// Xft.dpi from the resources the desktop put on the root window; nothing
// when it is absent or not a number.
std::optional<int> XftDpi(Display* display);

// The scale before any window's size is known (see ui/display/DisplayScale.h).
ScaleFactor DesktopScaleOf(Display* display);

}  // namespace ui::x11
