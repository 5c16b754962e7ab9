// The product's wordmark, "Orvane", built from strokes so it looks the same on
// every machine whatever fonts are installed.
#pragma once

#include <cairo.h>

#include "Rgb.h"

namespace artwork {

class Wordmark {
 public:
  // Letters' x-height in pixels; everything else scales with it.
  explicit Wordmark(double xHeight) : xHeight_(xHeight) {}

  // Width of the whole mark, for right-aligning it.
  double Width() const;

  // Draws the mark with its left edge at `left`, sitting on `baseline`; the
  // ring around the "O" takes the accent colour.
  void Draw(cairo_t* cr, double left, double baseline, Rgb letters, Rgb accent) const;

 private:
  double Stroke() const { return xHeight_ * 0.2; }
  double BowlRadius() const { return (xHeight_ - Stroke()) / 2; }
  double Gap() const { return xHeight_ * 0.26; }
  double CapRadiusX() const { return xHeight_ * 0.62; }

  double DrawO(cairo_t* cr, double x, double baseline, Rgb letters, Rgb accent) const;
  double DrawR(cairo_t* cr, double x, double baseline) const;
  double DrawV(cairo_t* cr, double x, double baseline) const;
  double DrawA(cairo_t* cr, double x, double baseline) const;
  double DrawN(cairo_t* cr, double x, double baseline) const;
  double DrawE(cairo_t* cr, double x, double baseline) const;
  void DrawRing(cairo_t* cr, double centreX, double centreY, double fromAngle, double toAngle,
                Rgb accent) const;

  double xHeight_;
};

}  // namespace artwork
