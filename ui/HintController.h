// HintController: when to show and hide the hint window. A small state
// machine over the hint control (the hinted control under the pointer) and
// one deadline, with the application's named delays.
#pragma once

#include <chrono>
#include <optional>

#include "ui/base/Types.h"
#include "ui/display/Backend.h"

namespace ui {

class TControl;

// Hint timing: the rest before a hint shows, the same when moving between
// hinted controls while one shows, and how long it stays.
struct HintTiming {
  std::chrono::milliseconds HintPause{500};
  std::chrono::milliseconds HintShortPause{0};
  std::chrono::milliseconds HintHidePause{2500};
};

class HintController {
 public:
  HintController(Backend& backend, const HintTiming& timing) : backend_(backend), timing_(timing) {}

  // The pointer moved over `control` (null: over no control) at `screenPos`.
  void PointerMoved(TControl* control, TPoint screenPos, TimePoint now);
  // Hides any hint and forgets the hint control (a press, the pointer leaving
  // the window, an error box). The next move over a hinted control starts over.
  void Cancel();
  // Shows or hides the hint when its deadline has come.
  void Tick(TimePoint now);
  std::optional<TimePoint> Deadline() const;

  void Forget(const TControl* control);

 private:
  enum class Phase {
    Idle,        // no deadline: no hint control, or its hint has come and gone
    WaitToShow,  // the pointer rests on the hint control
    Showing,     // the hint window is up until the deadline
  };

  Backend& backend_;
  const HintTiming& timing_;
  TControl* control_ = nullptr;
  Phase phase_ = Phase::Idle;
  TimePoint deadline_{};
  TPoint screenPos_;
};

}  // namespace ui
