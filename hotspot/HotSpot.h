// THotSpot: one line of shadowed text over a picture (optionally after an
// image from an image list) that lights up while the pointer is over it, or
// while the keyboard has chosen it.
#pragma once

#include "ui/GraphicControl.h"
#include "ui/Object.h"
#include "ui/base/ScaleFactor.h"
#include "ui/base/Types.h"

namespace ui {
class TImageList;
}

namespace hotspot {

class THotSpot : public ui::TGraphicControl {
 public:
  explicit THotSpot(ui::TComponent* owner);

  // Not owned; the hot spot forgets it when the list is destroyed.
  ui::TImageList* ImageList() const { return imageList_; }
  void SetImageList(ui::TImageList* imageList);
  int ImageIndex() const { return imageIndex_; }
  // Repaints the image; the text box stays where it is.
  void SetImageIndex(int imageIndex);
  // Stored only: the new colour shows at the next drawing.
  ui::TColor HighlightColor() const { return highlightColor_; }
  void SetHighlightColor(ui::TColor color) { highlightColor_ = color; }
  // The gap between the image and the text.
  int TextMargin() const { return textMargin_; }
  void SetTextMargin(int textMargin);

  // True from the pointer's entering to its leaving, and while the keyboard's
  // choice rests on it.
  bool Highlighted() const { return highlighted_; }
  // Where the caption is drawn, in the control's own coordinates; measured
  // when first asked for after a change, so that building a window loads no font.
  const ui::TRect& TextRect();

  // Raised after each enter or leave, and each time the keyboard's choice
  // comes or goes, once Highlighted has changed.
  ui::TNotifyEvent OnTracking;

  // Measures the caption and places the text box; draws nothing.
  void UpdateTextRect();
  // Repaints the control at once, what lies beneath first, and shows it.
  void PaintNow();

 protected:
  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void ChoiceGained() override;
  void ChoiceLost() override;
  void TextChanged() override;
  void FontChanged() override;
  void Resized() override;
  void ChangeScale(ui::ScaleFactor to, ui::ScaleFactor from) override;
  void Notification(ui::TComponent* component, ui::TOperation operation) override;

 private:
  void Track(bool highlighted);
  void Remeasure();

  ui::TImageList* imageList_ = nullptr;
  int imageIndex_ = 0;
  bool highlighted_ = false;
  ui::TRect textRect_;
  bool textRectStale_ = false;
  ui::TColor highlightColor_ = ui::clYellow;
  int textMargin_ = 4;
};

}  // namespace hotspot
