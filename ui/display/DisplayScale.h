// The whole-number scale a window's contents are drawn at on a dense screen:
// every size and position of the window, its text and its pictures multiplied
// by it. Chosen as the desktop's own toolkit chooses it, so the launcher grows
// with the programs around it.
#pragma once

#include <optional>
#include <string_view>

#include "ui/base/Types.h"

namespace ui {

// The scale for a screen of `dpi` dots per inch: each 96 dpi counts as one
// from three quarters of the way (1 below 168, 2 from 168, 3 from 264, ...).
int ScaleForDpi(int dpi);

// The scale the desktop asks for: `gdkScale` (the toolkit's override) when it
// is a whole number of at least 1, else the scale for `xftDpi`, else 1.
int DesktopScale(std::optional<std::string_view> gdkScale, std::optional<int> xftDpi);

// The largest scale up to `wanted` at which `client` (sizes at scale 1) fits
// `area`; 1 when none does.
int ScaleThatFits(int wanted, TSize client, TSize area);

}  // namespace ui
