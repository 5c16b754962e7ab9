// TImageList: a numbered set of small images of one size, drawn by number.
#pragma once

#include <memory>
#include <vector>

#include "ui/Component.h"
#include "ui/pictures/Graphic.h"

namespace ui {

class TCanvas;

class TImageList : public TComponent {
 public:
  explicit TImageList(TComponent* owner);

  // Every image is drawn within Width x Height; 16 x 16 unless set.
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetWidth(int width) { width_ = width; }
  void SetHeight(int height) { height_ = height; }

  int Count() const { return static_cast<int>(images_.size()); }
  // Appends `image` and returns its number.
  int Add(std::unique_ptr<TGraphic> image);
  void Clear() { images_.clear(); }

  // Draws image `index` in its normal look with its top-left corner at (x, y)
  // of `canvas`, cut to Width x Height. A number outside the list draws nothing.
  void Draw(TCanvas& canvas, int x, int y, int index) const;

 private:
  int width_ = 16;
  int height_ = 16;
  std::vector<std::unique_ptr<TGraphic>> images_;
};

}  // namespace ui
