// How often a window puts back what another program changed before it lets
// that program win: corrections close together count as one struggle, and a
// struggle longer than the budget ends it for good.
#pragma once

#include <chrono>

#include "ui/display/Backend.h"

namespace ui::x11 {

class CorrectionBudget {
 public:
  CorrectionBudget(int corrections, std::chrono::milliseconds memory)
      : corrections_(corrections), memory_(memory) {}

  // Whether one more correction may be made at `now`. The first refusal ends
  // the budget; Exhausted() tells it from then on.
  bool Spend(TimePoint now) {
    if (exhausted_) return false;
    if (now - last_ > memory_) spent_ = 0;
    last_ = now;
    if (++spent_ <= corrections_) return true;
    exhausted_ = true;
    return false;
  }
  bool Exhausted() const { return exhausted_; }

 private:
  int corrections_;
  std::chrono::milliseconds memory_;
  int spent_ = 0;
  TimePoint last_{};
  bool exhausted_ = false;
};

}  // namespace ui::x11
