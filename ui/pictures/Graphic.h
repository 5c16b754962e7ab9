// TGraphic: a picture that knows its size and draws itself onto a canvas.
#pragma once

#include <memory>

namespace ui {

class TCanvas;

class TGraphic {
 public:
  virtual ~TGraphic() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  bool Empty() const { return Width() == 0 || Height() == 0; }
  // Draws at natural size with the top-left corner at (x, y) of `canvas`.
  virtual void Draw(TCanvas& canvas, int x, int y) const = 0;
  virtual std::unique_ptr<TGraphic> Clone() const = 0;
};

}  // namespace ui
