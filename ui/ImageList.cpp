// TImageList: a numbered set of small images of one size, drawn by number.
#include "ui/ImageList.h"

#include <cairo.h>

#include "ui/Canvas.h"

namespace ui {

TImageList::TImageList(TComponent* owner) : TComponent(owner) {}

int TImageList::Add(std::unique_ptr<TGraphic> image) {
  images_.push_back(std::move(image));
  return Count() - 1;
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index) const {
  if (index < 0 || index >= Count() || !images_[index] || width_ <= 0 || height_ <= 0) return;
  cairo_t* cr = canvas.Context();
  if (!cr) return;
  cairo_save(cr);
  cairo_rectangle(cr, x, y, width_, height_);
  cairo_clip(cr);
  images_[index]->Draw(canvas, x, y);
  cairo_restore(cr);
}

}  // namespace ui
