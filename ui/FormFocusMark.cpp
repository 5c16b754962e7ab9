// TForm: the keyboard's mark around the choice. It is drawn by the form over
// the picture, just outside the chosen control, so the control itself draws
// as it always does; the pointer's own light is enough for the pointer.
#include <memory>

#include "ui/Control.h"
#include "ui/Form.h"
#include "ui/graphics/Painter.h"

namespace ui {

void TForm::ShowFocusMark(bool shown) {
  if (shown == focusMarkShown_) return;
  focusMarkShown_ = shown;
  MoveFocusMark();
}

TRect TForm::FocusMarkRect() const {
  if (!focusMarkShown_ || !choice_ || !choice_->Visible()) return {};
  const TRect bounds = choice_->BoundsRect();
  const int width = scale_.Apply(1);
  return {bounds.Left - width, bounds.Top - width, bounds.Right + width, bounds.Bottom + width};
}

void TForm::MoveFocusMark() {
  const TRect now = FocusMarkRect();
  if (now == focusMarkDrawn_) return;
  // What lies under the old frame is painted again, the picture first.
  if (!IsRectEmpty(focusMarkDrawn_)) InvalidateRect(focusMarkDrawn_);
  if (!IsRectEmpty(now)) InvalidateRect(now);
  focusMarkDrawn_ = now;
}

void TForm::PaintFocusMark(graphics::Surface& surface, const TRect& rect) {
  const TRect outer = FocusMarkRect();
  if (IsRectEmpty(outer)) return;
  const int width = scale_.Apply(1);
  const TRect edges[] = {
      {outer.Left, outer.Top, outer.Right, outer.Top + width},
      {outer.Left, outer.Bottom - width, outer.Right, outer.Bottom},
      {outer.Left, outer.Top + width, outer.Left + width, outer.Bottom - width},
      {outer.Right - width, outer.Top + width, outer.Right, outer.Bottom - width},
  };
  std::unique_ptr<graphics::Painter> painter;
  for (const TRect& edge : edges) {
    const TRect part = IntersectRect(edge, rect);
    if (IsRectEmpty(part)) continue;
    if (!painter) painter = graphics::CreatePainter(surface);
    painter->FillRect(part, focusMarkColor_);
  }
}

}  // namespace ui
