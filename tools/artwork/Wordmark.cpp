// Geometric letterforms of the wordmark: circles, arcs and straight strokes
// with round ends, each letter returning its advance width.
#include "Wordmark.h"

#include <numbers>

namespace artwork {
namespace {

constexpr double kPi = std::numbers::pi;
// The ring around the "O" is a flat ellipse tilted up towards the right.
constexpr double kRingTilt = -0.32;
constexpr double kRingFlatness = 0.3;

}  // namespace

double Wordmark::Width() const {
  const double advances = 2 * CapRadiusX() + xHeight_ * 0.5 + xHeight_ * 0.82 + 6 * BowlRadius();
  return advances + 5 * Gap() + Stroke();
}

void Wordmark::Draw(cairo_t* cr, double left, double baseline, Rgb letters, Rgb accent) const {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, Stroke());
  double x = left + Stroke() / 2;
  x += DrawO(cr, x, baseline, letters, accent) + Gap();
  SetSource(cr, letters);
  x += DrawR(cr, x, baseline) + Gap();
  x += DrawV(cr, x, baseline) + Gap();
  x += DrawA(cr, x, baseline) + Gap();
  x += DrawN(cr, x, baseline) + Gap();
  DrawE(cr, x, baseline);
  cairo_restore(cr);
}

// The capital is an upright ellipse taller than the lower-case letters, with
// an orbit ring around it: the back half of the ring goes behind the letter.
double Wordmark::DrawO(cairo_t* cr, double x, double baseline, Rgb letters, Rgb accent) const {
  const double radiusX = CapRadiusX();
  const double radiusY = xHeight_ * 0.68 - Stroke() / 2;
  const double centreX = x + radiusX;
  const double centreY = baseline - Stroke() / 2 - radiusY;
  DrawRing(cr, centreX, centreY, kPi, 2 * kPi, accent);
  cairo_save(cr);
  cairo_translate(cr, centreX, centreY);
  cairo_scale(cr, radiusX, radiusY);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  SetSource(cr, letters);
  cairo_stroke(cr);
  DrawRing(cr, centreX, centreY, 0, kPi, accent);
  return 2 * radiusX;
}

void Wordmark::DrawRing(cairo_t* cr, double centreX, double centreY, double fromAngle,
                        double toAngle, Rgb accent) const {
  const double radius = CapRadiusX() * 1.75;
  cairo_save(cr);
  cairo_translate(cr, centreX, centreY);
  cairo_rotate(cr, kRingTilt);
  cairo_scale(cr, radius, radius * kRingFlatness);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, fromAngle, toAngle);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_set_line_width(cr, Stroke() * 0.45);
  SetSource(cr, accent);
  cairo_stroke(cr);
  cairo_restore(cr);
}

double Wordmark::DrawR(cairo_t* cr, double x, double baseline) const {
  const double top = baseline - xHeight_ + Stroke() / 2;
  const double bottom = baseline - Stroke() / 2;
  const double width = xHeight_ * 0.5;
  cairo_move_to(cr, x, top);
  cairo_line_to(cr, x, bottom);
  cairo_move_to(cr, x, top + xHeight_ * 0.42);
  cairo_curve_to(cr, x, top + xHeight_ * 0.08, x + width * 0.35, top, x + width, top);
  cairo_stroke(cr);
  return width;
}

double Wordmark::DrawV(cairo_t* cr, double x, double baseline) const {
  const double width = xHeight_ * 0.82;
  cairo_move_to(cr, x, baseline - xHeight_ + Stroke() / 2);
  cairo_line_to(cr, x + width / 2, baseline - Stroke() / 2);
  cairo_line_to(cr, x + width, baseline - xHeight_ + Stroke() / 2);
  cairo_stroke(cr);
  return width;
}

double Wordmark::DrawA(cairo_t* cr, double x, double baseline) const {
  const double radius = BowlRadius();
  const double centreY = baseline - xHeight_ / 2;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + radius, centreY, radius, 0, 2 * kPi);
  cairo_move_to(cr, x + 2 * radius, baseline - xHeight_ + Stroke() / 2);
  cairo_line_to(cr, x + 2 * radius, baseline - Stroke() / 2);
  cairo_stroke(cr);
  return 2 * radius;
}

double Wordmark::DrawN(cairo_t* cr, double x, double baseline) const {
  const double radius = BowlRadius();
  const double top = baseline - xHeight_ + Stroke() / 2;
  const double bottom = baseline - Stroke() / 2;
  cairo_move_to(cr, x, top);
  cairo_line_to(cr, x, bottom);
  cairo_move_to(cr, x, top + radius);
  cairo_arc(cr, x + radius, top + radius, radius, kPi, 2 * kPi);
  cairo_line_to(cr, x + 2 * radius, bottom);
  cairo_stroke(cr);
  return 2 * radius;
}

// A round "e": a bar across the middle, then the bowl from the bar's right
// end over the top and round to an open lower right.
double Wordmark::DrawE(cairo_t* cr, double x, double baseline) const {
  const double radius = BowlRadius();
  const double centreX = x + radius;
  const double centreY = baseline - xHeight_ / 2;
  cairo_move_to(cr, x, centreY);
  cairo_line_to(cr, x + 2 * radius, centreY);
  cairo_arc_negative(cr, centreX, centreY, radius, 0, kPi * 0.28);
  cairo_stroke(cr);
  return 2 * radius;
}

}  // namespace artwork
