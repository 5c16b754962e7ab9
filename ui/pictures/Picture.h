// TPicture: the holder of one graphic.
#pragma once

#include <functional>
#include <memory>

#include "ui/pictures/Graphic.h"

namespace ui {

// Holds at most one graphic. Assigning copies it; a JFIF picture's compressed
// data is shared, not duplicated.
class TPicture {
 public:
  TGraphic* Graphic() const { return graphic_.get(); }
  void SetGraphic(std::unique_ptr<TGraphic> graphic);
  void Assign(const TPicture& other);
  int Width() const { return graphic_ ? graphic_->Width() : 0; }
  int Height() const { return graphic_ ? graphic_->Height() : 0; }

  std::function<void()> OnChange;

 private:
  std::unique_ptr<TGraphic> graphic_;
};

}  // namespace ui
