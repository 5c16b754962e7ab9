#include "hotspot/HotSpot.h"

#include "ui/pictures/ImageList.h"

namespace hotspot {

using namespace ui;

THotSpot::THotSpot(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(Left(), Top(), 80, 28);
  // The hot spot covers its bounds: the form paints no background beneath it
  // and relies on the controls below (the picture) to repaint the area.
  SetControlStyle(ControlStyle() + TControlStyleFlag::csOpaque);
  // The keyboard reaches every hot spot too: its choice lights it as the pointer does.
  SetTabStop(true);
}

void THotSpot::SetImageList(TImageList* imageList) {
  if (imageList_) imageList_->RemoveFreeNotification(this);
  imageList_ = imageList;
  if (imageList_) imageList_->FreeNotification(this);
  Remeasure();
}

void THotSpot::SetImageIndex(int imageIndex) {
  imageIndex_ = imageIndex;
  Invalidate();
}

void THotSpot::SetTextMargin(int textMargin) {
  if (textMargin == textMargin_) return;
  textMargin_ = textMargin;
  Remeasure();
}

const TRect& THotSpot::TextRect() {
  if (textRectStale_) UpdateTextRect();
  return textRect_;
}

void THotSpot::UpdateTextRect() {
  if (!Parent()) return;
  textRectStale_ = false;
  textRect_ = ClientRect();
  TCanvas& canvas = Canvas();
  canvas.Font.Assign(Font());
  if (Caption().empty()) return;
  canvas.DrawText(Caption(), textRect_, DT_CALCRECT | DT_SINGLELINE);
  // Centred vertically; the division drops its fraction toward zero, so a text
  // taller than the control gets a negative top.
  OffsetRect(textRect_, 0, (Height() - textRect_.Height()) / 2);
  if (imageList_) OffsetRect(textRect_, imageList_->Width() + textMargin_, 0);
  textRect_.Right += 2;
  textRect_.Bottom += 2;
}

void THotSpot::Paint() {
  if (!Parent()) return;
  TCanvas& canvas = Canvas();
  if (imageList_) imageList_->Draw(canvas, 0, (Height() - imageList_->Height()) / 2, imageIndex_);
  const TRect& text = TextRect();
  if (IsRectEmpty(text)) return;
  canvas.Font.Assign(Font());
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Font.SetColor(clBlack);
  canvas.TextOut(text.Left + 1, text.Top + 1, Caption());
  canvas.Font.SetColor(highlighted_ ? highlightColor_ : Font().Color());
  canvas.TextOut(text.Left, text.Top, Caption());
}

// The change of colour repaints the control's area from what lies beneath:
// drawing anti-aliased text over itself would thicken it with every pass.
void THotSpot::PaintNow() { Repaint(); }

void THotSpot::MouseEnter() {
  TGraphicControl::MouseEnter();
  Track(true);
}

void THotSpot::MouseLeave() {
  TGraphicControl::MouseLeave();
  Track(false);
}

void THotSpot::ChoiceGained() { Track(true); }
void THotSpot::ChoiceLost() { Track(false); }

void THotSpot::Track(bool highlighted) {
  highlighted_ = highlighted;
  PaintNow();
  if (OnTracking) OnTracking(this);
}

void THotSpot::ChangeScale(ui::ScaleFactor to, ui::ScaleFactor from) {
  TGraphicControl::ChangeScale(to, from);
  SetTextMargin(ui::Rescale(textMargin_, from, to));
}

void THotSpot::TextChanged() { Remeasure(); }
void THotSpot::FontChanged() { Remeasure(); }
void THotSpot::Resized() { Remeasure(); }

// Without a parent there is nothing to measure with, now or later: the text
// box waits for the next change, as it always has.
void THotSpot::Remeasure() {
  if (Parent()) textRectStale_ = true;
  Invalidate();
}

void THotSpot::Notification(TComponent* component, TOperation operation) {
  TGraphicControl::Notification(component, operation);
  // The list is going away: never draw from it again, and let the repaint
  // take its image off the screen.
  if (operation == TOperation::opRemove && component == imageList_) {
    imageList_ = nullptr;
    Invalidate();
  }
}

}  // namespace hotspot
