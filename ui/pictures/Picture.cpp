// TPicture: the holder of one graphic.
#include "ui/pictures/Picture.h"

namespace ui {

void TPicture::SetGraphic(std::unique_ptr<TGraphic> graphic) {
  graphic_ = std::move(graphic);
  if (OnChange) OnChange();
}

void TPicture::Assign(const TPicture& other) {
  if (this == &other) return;
  SetGraphic(other.graphic_ ? other.graphic_->Clone() : nullptr);
}

}  // namespace ui
