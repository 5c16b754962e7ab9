// Rounded multiplication in quarters, in 64 bits so that no size overflows on the way.
#include "ui/base/ScaleFactor.h"

#include <algorithm>
#include <climits>

namespace ui {

namespace {

// `value` times `times` divided by `by` (positive), to the nearest, a half away
// from zero; held within int.
int MultiplyRounded(int value, int times, int by) {
  const long long product = static_cast<long long>(value) * times;
  const long long half = by / 2;
  const long long rounded = product >= 0 ? (product + half) / by : -((-product + half) / by);
  return int(std::clamp<long long>(rounded, INT_MIN, INT_MAX));
}

}  // namespace

int ScaleFactor::Apply(int pixels) const {
  return MultiplyRounded(pixels, quarters_, 4);
}

int ScaleFactor::Unapply(int scaled) const {
  return MultiplyRounded(scaled, 4, quarters_);
}

}  // namespace ui
