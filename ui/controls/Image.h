// TImage: a control that shows a picture at its natural size from its top-left corner.
#pragma once

#include "ui/GraphicControl.h"
#include "ui/pictures/Picture.h"

namespace ui {

class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* owner);

  // Changing the picture (SetGraphic, Assign) repaints the control and, with
  // AutoSize, first gives it the picture's size.
  TPicture& Picture() { return picture_; }
  const TPicture& Picture() const { return picture_; }

  bool AutoSize() const { return autoSize_; }
  // Turning it on fits the control to the picture it already holds.
  void SetAutoSize(bool autoSize);

 protected:
  // Neither stretched nor centred: what lies beyond the bounds is cut off,
  // and bounds beyond the picture stay as the controls beneath drew them.
  void Paint() override;

 private:
  void PictureChanged();
  void FitToPicture();

  TPicture picture_;
  bool autoSize_ = false;
};

}  // namespace ui
