// HintController: when to show and hide the hint window. A small state
// machine over the hint control (the hinted control under the pointer, or the
// one the keyboard chose) and one deadline, with the application's named delays.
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
  // The keyboard chose `control`: its hint shows beside it, right of its
  // bounds, after the same delay, and stays until the choice moves, the pointer moves onto another
  // control, or Cancel (Escape).
  void Chosen(TControl* control, TimePoint now);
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

  // Where the hint goes: below the pointer, or below the chosen control.
  enum class Place { Pointer, BelowControl };

  TControl* Hinted(TControl* control) const;
  void Start(TControl* hinted, Place place, TimePoint now);
  void Show();

  Backend& backend_;
  const HintTiming& timing_;
  TControl* pointerControl_ = nullptr;  // the hinted control the pointer is over
  TControl* control_ = nullptr;
  Place place_ = Place::Pointer;
  Phase phase_ = Phase::Idle;
  TimePoint deadline_{};
  TPoint screenPos_;
};

}  // namespace ui
