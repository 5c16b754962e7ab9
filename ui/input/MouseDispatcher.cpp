// Pointer tracking, capture, clicks and double clicks, pointer shape.
#include "ui/input/MouseDispatcher.h"

#include <cstdlib>

#include "ui/Control.h"
#include "ui/Form.h"

namespace ui {

namespace {

bool Inside(const TForm* form, TPoint pos) { return form && PtInRect(form->ClientRect(), pos); }

TPoint ToControl(const TControl* control, TPoint pos) {
  return {pos.X - control->Left(), pos.Y - control->Top()};
}

}  // namespace

void MouseDispatcher::PointerMoved(TForm* form, TPoint pos) {
  pointerForm_ = form;
  pointerPos_ = pos;
  UpdateCursor();
}

void MouseDispatcher::PointerLeft(TForm* form) {
  if (form == pointerForm_) pointerForm_ = nullptr;
}

const ControlsAtPoint& MouseDispatcher::UnderPointer() const {
  static const ControlsAtPoint kNone;
  if (!Inside(pointerForm_, pointerPos_)) return kNone;
  if (search_.form != pointerForm_ || search_.pos != pointerPos_ ||
      search_.layout != pointerForm_->LayoutGeneration()) {
    search_ = {pointerForm_, pointerPos_, pointerForm_->LayoutGeneration(), pointerForm_->ControlsAt(pointerPos_)};
  }
  return search_.found;
}

TControl* MouseDispatcher::ControlUnderPointer() const { return UnderPointer().front; }

void MouseDispatcher::Track() {
  TControl* now = ControlUnderPointer();
  if (now == mouseControl_) return;
  TControl* old = mouseControl_;
  // Remember the new control first: should a notice throw, the next idle
  // does not send it again.
  mouseControl_ = now;
  if (old && (!capture_ || capture_ == old)) old->MouseLeave();
  if (now && mouseControl_ == now && (!capture_ || capture_ == now)) now->MouseEnter();
}

TControl* MouseDispatcher::Target() const {
  if (capture_) return capture_;
  // A disabled control takes no presses: they go to what lies beneath it.
  return UnderPointer().frontEnabled;
}

bool MouseDispatcher::IsDoubleClick(const TForm* form, TPoint pos, TimePoint time) const {
  if (!lastLeftPress_ || lastLeftPress_->form != form) return false;
  if (time - lastLeftPress_->time > backend_.DoubleClickTime()) return false;
  // The second press must fall within a rectangle of DoubleClickArea centred
  // on the first.
  const TSize area = backend_.DoubleClickArea();
  return std::abs(pos.X - lastLeftPress_->pos.X) <= area.cx / 2 &&
         std::abs(pos.Y - lastLeftPress_->pos.Y) <= area.cy / 2;
}

void MouseDispatcher::ButtonDown(TForm* form, TPoint pos, TMouseButton button, TimePoint time) {
  pointerForm_ = form;
  pointerPos_ = pos;
  bool doubleClick = false;
  if (button == TMouseButton::mbLeft) {
    doubleClick = IsDoubleClick(form, pos, time);
    // A third press starts afresh rather than making another double click.
    lastLeftPress_.reset();
    if (!doubleClick) lastLeftPress_ = Press{form, pos, time};
  }
  TControl* target = Target();
  if (!target) return;
  const TPoint local = ToControl(target, pos);
  if (button != TMouseButton::mbLeft) {
    target->MouseDown(button, local.X, local.Y);
    return;
  }
  const TControlStyle style = target->ControlStyle();
  if (style.Contains(TControlStyleFlag::csCaptureMouse)) capture_ = target;
  if (doubleClick && style.Contains(TControlStyleFlag::csDoubleClicks)) {
    // The second press of a double click marks nothing: one OnClick in all.
    if (style.Contains(TControlStyleFlag::csClickEvents)) target->DblClick();
  } else if (style.Contains(TControlStyleFlag::csClickEvents)) {
    target->clicked_ = true;
  }
  target->MouseDown(button, local.X, local.Y);
}

void MouseDispatcher::ButtonUp(TForm* form, TPoint pos, TMouseButton button) {
  pointerForm_ = form;
  pointerPos_ = pos;
  TControl* target = Target();
  if (!target) return;
  const TPoint local = ToControl(target, pos);
  if (button == TMouseButton::mbLeft) {
    if (capture_ == target) capture_ = nullptr;
    if (target->clicked_) {
      target->clicked_ = false;
      if (PtInRect(target->ClientRect(), local)) target->Click();
    }
  }
  target->MouseUp(button, local.X, local.Y);
}

void MouseDispatcher::UpdateCursor() {
  // The shape does not change while a control holds the capture.
  if (capture_ || !pointerForm_ || !pointerForm_->Handle()) return;
  TControl* control = UnderPointer().frontEnabled;
  TCursor cursor = control ? control->Cursor() : TCursor::crDefault;
  if (cursor == TCursor::crDefault) cursor = pointerForm_->Cursor();
  if (cursorForm_ == pointerForm_ && cursor == cursor_) return;
  cursorForm_ = pointerForm_;
  cursor_ = cursor;
  pointerForm_->Handle()->SetCursor(cursor);
}

void MouseDispatcher::Forget(const TControl* control) {
  if (mouseControl_ == control) mouseControl_ = nullptr;
  if (capture_ == control) capture_ = nullptr;
}

void MouseDispatcher::Forget(const TForm* form) {
  if (pointerForm_ == form) pointerForm_ = nullptr;
  if (cursorForm_ == form) cursorForm_ = nullptr;
  // A form made later at the same address must not inherit its answer.
  if (search_.form == form) search_ = {};
  if (lastLeftPress_ && lastLeftPress_->form == form) lastLeftPress_.reset();
}

}  // namespace ui
