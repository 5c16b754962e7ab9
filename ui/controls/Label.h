// TLabel: a control that shows its caption in its font, on its colour or on
// whatever lies beneath it, on one line or wrapped within its width.
#pragma once

#include "ui/GraphicControl.h"

namespace ui {

class TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* owner);

  // True: no background is filled, the controls beneath show between the letters.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  // True: lines break between words to fit the width (and at line breaks in
  // the caption); a word wider than the label is cut at its edge.
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap);
  // Stored only: the label keeps the size it is given.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }

  bool IsLabel() const override { return true; }

 protected:
  void Paint() override;
  void TextChanged() override { Invalidate(); }
  void FontChanged() override { Invalidate(); }

 private:
  TColor BackgroundColor() const;

  bool transparent_ = false;
  bool wordWrap_ = false;
  bool autoSize_ = true;
};

}  // namespace ui
