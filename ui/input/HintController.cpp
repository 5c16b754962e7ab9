// Hint timing: rest, show, hide after a while, hide on leaving.
#include "ui/input/HintController.h"

#include "ui/Control.h"
#include "ui/Form.h"

namespace ui {
namespace {

// Between a chosen control and its hint, at scale 1.
constexpr int kHintGap = 4;

}  // namespace

TControl* HintController::Hinted(TControl* control) const {
  return control && control->ShowHint() ? control : nullptr;
}

void HintController::PointerMoved(TControl* control, TPoint screenPos, TimePoint now) {
  TControl* hinted = Hinted(control);
  // Within the same control the hint keeps its timer, and follows the pointer
  // unless the keyboard has placed it.
  if (hinted == pointerControl_) {
    if (place_ == Place::Pointer) screenPos_ = screenPos;
    return;
  }
  pointerControl_ = hinted;
  screenPos_ = screenPos;
  Start(hinted, Place::Pointer, now);
}

void HintController::Chosen(TControl* control, TimePoint now) { Start(Hinted(control), Place::BelowControl, now); }

void HintController::Start(TControl* hinted, Place place, TimePoint now) {
  if (hinted && hinted == control_) return;
  const bool wasShowing = phase_ == Phase::Showing;
  if (wasShowing) backend_.HideHint();
  control_ = hinted;
  place_ = place;
  phase_ = Phase::Idle;
  if (!hinted) return;
  phase_ = Phase::WaitToShow;
  // Moving straight from one shown hint to another control shows the next one sooner.
  deadline_ = now + (wasShowing ? timing_.HintShortPause : timing_.HintPause);
}

void HintController::Cancel() {
  if (phase_ == Phase::Showing) backend_.HideHint();
  pointerControl_ = nullptr;
  control_ = nullptr;
  phase_ = Phase::Idle;
}

void HintController::Tick(TimePoint now) {
  if (phase_ == Phase::Idle || now < deadline_) return;
  if (phase_ == Phase::WaitToShow) {
    if (control_->Hint().empty()) {
      phase_ = Phase::Idle;
      return;
    }
    Show();
    phase_ = Phase::Showing;
    deadline_ = now + timing_.HintHidePause;
    return;
  }
  // The keyboard's choice keeps its hint until the choice moves or Escape.
  if (place_ == Place::BelowControl) return;
  backend_.HideHint();
  phase_ = Phase::Idle;  // the control stays: no second showing until the pointer moves on
}

std::optional<TimePoint> HintController::Deadline() const {
  if (phase_ == Phase::Idle || (phase_ == Phase::Showing && place_ == Place::BelowControl)) return std::nullopt;
  return deadline_;
}

void HintController::Show() {
  TForm* form = control_->Parent();
  if (place_ == Place::BelowControl && form && form->Handle()) {
    // Beside the chosen control rather than below it, where the next caption
    // of a column stands: the hint's top-left corner just right of it.
    const TRect bounds = control_->BoundsRect();
    const int right = bounds.Right + control_->Scale().Apply(kHintGap);
    backend_.ShowHintBelow(control_->Hint(), *form->Handle(), {right, bounds.Top, right, bounds.Top});
  }
  else
    backend_.ShowHint(control_->Hint(), screenPos_, control_->Scale());
}

void HintController::Forget(const TControl* control) {
  if (control == pointerControl_) pointerControl_ = nullptr;
  if (control == control_) Cancel();
}

}  // namespace ui
