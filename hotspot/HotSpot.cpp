#include "hotspot/HotSpot.h"

#include "ui/ImageList.h"

namespace hotspot {

using namespace ui;

THotSpot::THotSpot(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(Left(), Top(), 80, 28);
  // The hot spot covers its bounds: the form paints no background beneath it
  // and relies on the controls below (the picture) to repaint the area.
  SetControlStyle(ControlStyle() + TControlStyleFlag::csOpaque);
}

void THotSpot::SetImageList(TImageList* imageList) {
  if (imageList_) imageList_->RemoveFreeNotification(this);
  imageList_ = imageList;
  if (imageList_) imageList_->FreeNotification(this);
  UpdateTextRect();
  Invalidate();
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

void THotSpot::UpdateTextRect() {
  if (!Parent()) return;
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
  if (IsRectEmpty(textRect_)) return;
  canvas.Font.Assign(Font());
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Font.SetColor(clBlack);
  canvas.TextOut(textRect_.Left + 1, textRect_.Top + 1, Caption());
  canvas.Font.SetColor(highlighted_ ? highlightColor_ : Font().Color());
  canvas.TextOut(textRect_.Left, textRect_.Top, Caption());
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

void THotSpot::Track(bool highlighted) {
  highlighted_ = highlighted;
  PaintNow();
  if (OnTracking) OnTracking(this);
}

void THotSpot::TextChanged() { Remeasure(); }
void THotSpot::FontChanged() { Remeasure(); }
void THotSpot::Resized() { Remeasure(); }

void THotSpot::Remeasure() {
  UpdateTextRect();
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
