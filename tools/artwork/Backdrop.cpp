// Painting of the background picture, back to front. The places kept calm are
// fixed by the windows' layouts: products in a column on the left (whose left
// edges step outwards towards the bottom), the label above them at the far
// left, browsing and registration at the lower right.
#include "Backdrop.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "CairoHandles.h"
#include "Wordmark.h"

namespace artwork {
namespace {

constexpr double kPi = std::numbers::pi;

constexpr Rgb kFieldTop = FromHex(0x0A1030);
constexpr Rgb kFieldMiddle = FromHex(0x121A4A);
constexpr Rgb kFieldBottom = FromHex(0x1C1450);
constexpr Rgb kPanelFill = FromHex(0x060A22);
constexpr Rgb kWhite = FromHex(0xFFFFFF);
constexpr Rgb kWordmarkLetters = FromHex(0xF2F4FF);

// The product panel's left side is an arc of this circle, so that it follows
// the product column's left edges at a few pixels' distance.
constexpr double kCurveCentreX = 775;
constexpr double kCurveCentreY = 320;
constexpr double kCurveRadius = 715;

constexpr double kProductsTop = 96;
constexpr double kProductsRight = 440;
constexpr double kProductsBottom = 312;
constexpr double kPanelCorner = 10;

constexpr double kActionsLeft = 450;
constexpr double kActionsTop = 242;
constexpr double kActionsRight = 640;
constexpr double kActionsBottom = 312;

// Angle on the panel's circle of the point at height y on its left side.
double CurveAngleAt(double y) { return kPi + std::asin((kCurveCentreY - y) / kCurveRadius); }

double CurveXAt(double y) { return kCurveCentreX + kCurveRadius * std::cos(CurveAngleAt(y)); }

// How far the rounding of the curved side's two corners reaches.
constexpr double kCurveFillet = 7;

void RoundedRectangle(cairo_t* cr, double left, double top, double right, double bottom,
                      double corner) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, right - corner, top + corner, corner, -kPi / 2, 0);
  cairo_arc(cr, right - corner, bottom - corner, corner, 0, kPi / 2);
  cairo_arc(cr, left + corner, bottom - corner, corner, kPi / 2, kPi);
  cairo_arc(cr, left + corner, top + corner, corner, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// A dark, slightly translucent fill with a faint light rim: the orbits and
// glows show through dimly, the text above reads on near-black.
void FillPanel(cairo_t* cr, double top, double bottom) {
  PatternHandle fill(cairo_pattern_create_linear(0, top, 0, bottom));
  AddStop(fill.get(), 0, kPanelFill, 0.58);
  AddStop(fill.get(), 1, kPanelFill, 0.7);
  cairo_set_source(cr, fill.get());
  cairo_fill_preserve(cr);
  SetSource(cr, kWhite, 0.09);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

}  // namespace

void Backdrop::Paint(cairo_t* cr) const {
  PaintField(cr);
  PaintGlows(cr);
  PaintOrbits(cr);
  PaintRibbon(cr);
  PaintProductPanel(cr);
  if (actionPanel_ == ActionPanel::Shown) PaintActionPanel(cr);
  PaintLabelMark(cr);
  PaintWordmark(cr);
}

void Backdrop::PaintField(cairo_t* cr) const {
  PatternHandle field(cairo_pattern_create_linear(0, 0, width_, height_));
  AddStop(field.get(), 0, kFieldTop);
  AddStop(field.get(), 0.55, kFieldMiddle);
  AddStop(field.get(), 1, kFieldBottom);
  cairo_set_source(cr, field.get());
  cairo_paint(cr);
}

// Light gathers behind the wordmark and fades out well above the lower-right
// hot spots; a second, fainter glow lifts the empty middle of the right side.
void Backdrop::PaintGlows(cairo_t* cr) const {
  struct Glow {
    double x, y, radius, alpha;
  };
  const Glow glows[] = {
      {width_ - 95.0, 42, 210, 0.30},
      {width_ - 150.0, 165, 150, 0.10},
      {250, -40, 190, 0.10},
  };
  for (const Glow& glow : glows) {
    PatternHandle light(
        cairo_pattern_create_radial(glow.x, glow.y, 0, glow.x, glow.y, glow.radius));
    AddStop(light.get(), 0, accent_, glow.alpha);
    AddStop(light.get(), 1, accent_, 0);
    cairo_set_source(cr, light.get());
    cairo_paint(cr);
  }
}

// Thin concentric arcs around a centre beyond the upper-right corner; the
// largest stays clear of the lower-right hot spots.
void Backdrop::PaintOrbits(cairo_t* cr) const {
  const double centreX = width_ + 40.0;
  const double centreY = -90;
  const double radii[] = {215, 255, 295, 335};
  const double alphas[] = {0.22, 0.16, 0.11, 0.07};
  cairo_save(cr);
  cairo_set_line_width(cr, 1.2);
  for (int i = 0; i < 4; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, centreX, centreY, radii[i], 0, 2 * kPi);
    SetSource(cr, accent_, alphas[i]);
    cairo_stroke(cr);
  }
  const double beadAngle = kPi * 0.66;
  cairo_arc(cr, centreX + radii[1] * std::cos(beadAngle), centreY + radii[1] * std::sin(beadAngle),
            3, 0, 2 * kPi);
  SetSource(cr, accent_, 0.6);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A faint ribbon of light sweeps in from the left above the label, fading out
// before the middle so that it never meets any text.
void Backdrop::PaintRibbon(cairo_t* cr) const {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 34);
  cairo_curve_to(cr, 110, 8, 230, 40, 380, 6);
  cairo_line_to(cr, 380, 0);
  cairo_curve_to(cr, 230, 22, 120, -6, 0, 14);
  cairo_close_path(cr);
  PatternHandle light(cairo_pattern_create_linear(0, 0, 380, 0));
  AddStop(light.get(), 0, accent_, 0.22);
  AddStop(light.get(), 1, accent_, 0);
  cairo_set_source(cr, light.get());
  cairo_fill(cr);

  // A thread of light along its lower edge, like the orbits'.
  cairo_move_to(cr, 0, 34);
  cairo_curve_to(cr, 110, 8, 230, 40, 380, 6);
  PatternHandle thread(cairo_pattern_create_linear(0, 0, 380, 0));
  AddStop(thread.get(), 0, accent_, 0.5);
  AddStop(thread.get(), 1, accent_, 0);
  cairo_set_source(cr, thread.get());
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Backdrop::PaintProductPanel(cairo_t* cr) const {
  const double bottomAngle = CurveAngleAt(kProductsBottom - kCurveFillet);
  const double topAngle = CurveAngleAt(kProductsTop + kCurveFillet);
  const double bottomX = CurveXAt(kProductsBottom);
  const double topX = CurveXAt(kProductsTop);
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, bottomX + kCurveFillet, kProductsBottom);
  cairo_curve_to(cr, bottomX, kProductsBottom, bottomX, kProductsBottom,
                 CurveXAt(kProductsBottom - kCurveFillet), kProductsBottom - kCurveFillet);
  cairo_arc(cr, kCurveCentreX, kCurveCentreY, kCurveRadius, bottomAngle, topAngle);
  cairo_curve_to(cr, topX, kProductsTop, topX, kProductsTop, topX + kCurveFillet, kProductsTop);
  cairo_arc(cr, kProductsRight - kPanelCorner, kProductsTop + kPanelCorner, kPanelCorner, -kPi / 2,
            0);
  cairo_arc(cr, kProductsRight - kPanelCorner, kProductsBottom - kPanelCorner, kPanelCorner, 0,
            kPi / 2);
  cairo_close_path(cr);
  FillPanel(cr, kProductsTop, kProductsBottom);

  // The curved side carries the accent, brightest beside the middle of the list.
  PatternHandle edge(cairo_pattern_create_linear(0, kProductsTop, 0, kProductsBottom));
  AddStop(edge.get(), 0, accent_, 0.1);
  AddStop(edge.get(), 0.45, accent_, 0.85);
  AddStop(edge.get(), 1, accent_, 0.15);
  for (const auto& [width, alpha] : {std::pair{7.0, 0.12}, std::pair{1.6, 1.0}}) {
    cairo_new_path(cr);
    cairo_arc(cr, kCurveCentreX, kCurveCentreY, kCurveRadius, bottomAngle, topAngle);
    cairo_set_line_width(cr, width);
    cairo_push_group(cr);
    cairo_set_source(cr, edge.get());
    cairo_stroke(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
  }
  cairo_restore(cr);
}

void Backdrop::PaintActionPanel(cairo_t* cr) const {
  cairo_save(cr);
  RoundedRectangle(cr, kActionsLeft, kActionsTop, kActionsRight, kActionsBottom, kPanelCorner);
  FillPanel(cr, kActionsTop, kActionsBottom);
  cairo_restore(cr);
}

// A short accent bar in the margin left of the label ties it to the panel.
void Backdrop::PaintLabelMark(cairo_t* cr) const {
  cairo_save(cr);
  cairo_rectangle(cr, 8, 71, 2, 33);
  SetSource(cr, accent_, 0.9);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Backdrop::PaintWordmark(cairo_t* cr) const {
  const Wordmark wordmark(22);
  const double right = width_ - 34.0;
  const double baseline = 60;
  wordmark.Draw(cr, right - wordmark.Width(), baseline, kWordmarkLetters, accent_);

  PatternHandle rule(cairo_pattern_create_linear(right - 200, 0, right, 0));
  AddStop(rule.get(), 0, accent_, 0);
  AddStop(rule.get(), 1, accent_, 0.8);
  cairo_save(cr);
  cairo_rectangle(cr, right - 200, baseline + 12, 200, 1);
  cairo_set_source(cr, rule.get());
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace artwork
