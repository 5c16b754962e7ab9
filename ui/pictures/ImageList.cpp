// TImageList: a numbered set of small images of one size, drawn by number.
#include "ui/pictures/ImageList.h"

#include "ui/Canvas.h"

namespace ui {

TImageList::TImageList(TComponent* owner) : TComponent(owner) {}

int TImageList::Add(std::unique_ptr<TGraphic> image) {
  images_.push_back(std::move(image));
  return Count() - 1;
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index) const {
  if (index < 0 || index >= Count() || !images_[index] || width_ <= 0 || height_ <= 0) return;
  graphics::Painter* painter = canvas.Painter();
  if (!painter) return;
  painter->PushClip(Bounds(x, y, width_, height_));
  images_[index]->Draw(canvas, x, y);
  painter->PopClip();
}

}  // namespace ui
