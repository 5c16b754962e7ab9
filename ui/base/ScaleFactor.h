// How many times its designed size a window is drawn on a dense screen: a
// whole number or a quarter between (1.25, 1.5, 1.75 are the settings of
// most laptops), never less than 1. Kept in quarters, so equal scales compare
// equal and scale 1 and the whole scales multiply exactly.
#pragma once

#include <climits>
#include <compare>

namespace ui {

class ScaleFactor {
 public:
  constexpr ScaleFactor() = default;
  static constexpr ScaleFactor Whole(int times) {
    return FromQuarters(times < INT_MAX / 4 ? times * 4 : INT_MAX);
  }
  // Fewer than four quarters are taken as four: nothing is drawn smaller
  // than designed, and so every scaled size leads back to its designed one.
  static constexpr ScaleFactor FromQuarters(int quarters) { return ScaleFactor(quarters < 4 ? 4 : quarters); }

  constexpr int Quarters() const { return quarters_; }
  // The scale as a number (1.5 for one and a half times).
  constexpr double Value() const { return quarters_ / 4.0; }

  // `pixels` designed at scale 1, at this scale: to the nearest pixel, a
  // half away from zero, so a size and its negative (a font height) match.
  int Apply(int pixels) const;
  // The designed value that Apply took to `scaled`.
  int Unapply(int scaled) const;

  friend constexpr auto operator<=>(ScaleFactor, ScaleFactor) = default;

 private:
  explicit constexpr ScaleFactor(int quarters) : quarters_(quarters) {}
  int quarters_ = 4;
};

// `pixels` at scale `from` brought to scale `to`, through their designed
// value: going from one scale to another and back loses nothing.
inline int Rescale(int pixels, ScaleFactor from, ScaleFactor to) {
  return to.Apply(from.Unapply(pixels));
}

}  // namespace ui
