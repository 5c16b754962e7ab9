// The scale a window's contents are drawn at on a dense screen: every size
// and position of the window, its text and its pictures multiplied by it.
// Chosen as the desktop's own toolkit chooses it, so the launcher grows with
// the programs around it. Whatever the desktop says is a request, not a
// trusted number: it is held within kMaxScale before anything is multiplied
// by it, and then within what fits the monitor.
#pragma once

#include <optional>
#include <string_view>

#include "ui/base/ScaleFactor.h"
#include "ui/base/Types.h"

namespace ui {

// No screen has room for the launcher at more than this; larger asks are taken as it.
inline constexpr int kMaxScale = 16;

// The scale for a screen of `dpi` dots per inch: 96 dpi counts as one, to the
// nearest quarter (120 dpi is 1.25, 144 is 1.5, 168 is 1.75, 192 is 2); at
// least 1, at most kMaxScale.
ScaleFactor ScaleForDpi(long long dpi);

// The scale the desktop asks for: `gdkScale` (the toolkit's override) when it
// is a whole number of at least 1, else the scale for `xftDpi`, else 1.
ScaleFactor DesktopScale(std::optional<std::string_view> gdkScale, std::optional<int> xftDpi);

// The largest scale up to `wanted`, in steps of a quarter, at which `client`
// (sizes at scale 1) fits `area`; 1 when none does.
ScaleFactor ScaleThatFits(ScaleFactor wanted, TSize client, TSize area);

}  // namespace ui
