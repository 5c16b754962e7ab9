// TImage: a control that shows a picture at its natural size from its top-left corner.
#include "ui/controls/Image.h"

namespace ui {

namespace {
// The platform's size for a new picture control.
constexpr int kInitialSide = 105;
}  // namespace

TImage::TImage(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(Left(), Top(), kInitialSide, kInitialSide);
  picture_.OnChange = [this] { PictureChanged(); };
}

void TImage::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  if (autoSize_) FitToPicture();
}

void TImage::Paint() {
  if (const TGraphic* graphic = picture_.Graphic()) Canvas().Draw(0, 0, *graphic);
}

void TImage::PictureChanged() {
  if (autoSize_) FitToPicture();
  Invalidate();
}

void TImage::FitToPicture() {
  // An empty or undecodable picture keeps the control's size. The picture's
  // size is its size at scale 1, as every size a window is designed with.
  const int width = Scale().Apply(picture_.Width());
  const int height = Scale().Apply(picture_.Height());
  if (width > 0 && height > 0) SetBounds(Left(), Top(), width, height);
}

}  // namespace ui
