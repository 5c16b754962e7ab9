// TLabel: a control that shows its caption in its font.
#include "ui/controls/Label.h"

#include "ui/Form.h"

namespace ui {

namespace {
// The platform's size for a new label.
constexpr int kInitialWidth = 65;
constexpr int kInitialHeight = 17;
}  // namespace

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(Left(), Top(), kInitialWidth, kInitialHeight);
}

void TLabel::SetTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  Invalidate();
}

void TLabel::SetWordWrap(bool wordWrap) {
  if (wordWrap == wordWrap_) return;
  wordWrap_ = wordWrap;
  Invalidate();
}

TColor TLabel::BackgroundColor() const {
  return ParentColor() && Parent() ? Parent()->Color() : Color();
}

void TLabel::Paint() {
  TCanvas& canvas = Canvas();
  if (!transparent_) {
    canvas.Brush = {BackgroundColor(), TBrushStyle::bsSolid};
    canvas.FillRect(ClientRect());
  }
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Font.Assign(Font());
  TRect box = ClientRect();
  canvas.DrawText(Caption(), box, wordWrap_ ? DT_WORDBREAK : 0);
}

}  // namespace ui
