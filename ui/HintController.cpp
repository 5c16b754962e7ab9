// Hint timing: rest, show, hide after a while, hide on leaving.
#include "ui/HintController.h"

#include "ui/Control.h"

namespace ui {

void HintController::PointerMoved(TControl* control, TPoint screenPos, TimePoint now) {
  screenPos_ = screenPos;
  TControl* hinted = control && control->ShowHint() ? control : nullptr;
  if (hinted == control_) return;
  const bool wasShowing = phase_ == Phase::Showing;
  Cancel();
  if (!hinted) return;
  control_ = hinted;
  phase_ = Phase::WaitToShow;
  // Moving straight from one shown hint to another control shows the next one sooner.
  deadline_ = now + (wasShowing ? timing_.HintShortPause : timing_.HintPause);
}

void HintController::Cancel() {
  if (phase_ == Phase::Showing) backend_.HideHint();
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
    backend_.ShowHint(control_->Hint(), screenPos_, control_->Scale());
    phase_ = Phase::Showing;
    deadline_ = now + timing_.HintHidePause;
    return;
  }
  backend_.HideHint();
  phase_ = Phase::Idle;  // the control stays: no second showing until the pointer moves on
}

std::optional<TimePoint> HintController::Deadline() const {
  if (phase_ == Phase::Idle) return std::nullopt;
  return deadline_;
}

void HintController::Forget(const TControl* control) {
  if (control == control_) Cancel();
}

}  // namespace ui
