// Where a hint window goes, the same rule on every back-end; each back-end
// gives the area a hint must stay in (the screen, or the monitor's work area).
#pragma once

#include "ui/base/ScaleFactor.h"
#include "ui/base/Types.h"

namespace ui {

// A hint of `size` for a pointer at `pointer`: below the pointer's arrow (as
// tall as the screen's scale makes it), above the pointer when `area` has no
// room below, and always within `area`.
TRect HintBelowPointer(TSize size, TPoint pointer, const TRect& area, ScaleFactor scale = {});

// A hint of `size` for a control at `control` (one the keyboard chose): below
// it with their left edges aligned, above it when `area` has no room below,
// and always within `area`.
TRect HintBelowControl(TSize size, const TRect& control, const TRect& area);

}  // namespace ui
