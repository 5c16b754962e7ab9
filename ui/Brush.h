// TBrush: how a canvas fills the areas it paints.
#pragma once

#include "ui/base/Types.h"

namespace ui {

enum class TBrushStyle { bsSolid, bsClear };

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = TBrushStyle::bsSolid;
};

}  // namespace ui
