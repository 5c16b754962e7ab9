// Icon drawing. For an .ico the tile's outline is drawn without anti-aliasing,
// since its mask has no partial transparency; inside it everything is smooth.
#include "IconArt.h"

#include <numbers>

#include "Rgb.h"

namespace artwork {
namespace {

// Paints the icon as a gradient tile, a tilted ring and an upright letter, with measures taken as
// fractions of the size so that every size has the same proportions. The tile's outline becomes
// the clip first, and everything after it is painted through that clip in back-to-front order.
constexpr double kPi = std::numbers::pi;
constexpr Rgb kTileTop = FromHex(0x1B2466);
constexpr Rgb kTileBottom = FromHex(0x0A0F2E);
constexpr Rgb kRing = FromHex(0x3CC8E6);
constexpr Rgb kLetter = FromHex(0xFFFFFF);

// The arcs run clockwise from the upper right, and cairo joins them with the straight sides.
void TileOutline(cairo_t* cr, double size) {
  const double corner = size * 0.22;
  cairo_new_path(cr);
  cairo_arc(cr, size - corner, corner, corner, -kPi / 2, 0);
  cairo_arc(cr, size - corner, size - corner, corner, 0, kPi / 2);
  cairo_arc(cr, corner, size - corner, corner, kPi / 2, kPi);
  cairo_arc(cr, corner, corner, corner, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double centreX, double centreY, double radiusX, double radiusY,
             double tilt, double fromAngle, double toAngle) {
  // The scaling applies only while the path is built. Cairo does not save the path with the state,
  // so it survives the restore, and the later stroke has an even width instead of one stretched
  // with the ellipse.
  cairo_save(cr);
  cairo_translate(cr, centreX, centreY);
  cairo_rotate(cr, tilt);
  cairo_scale(cr, radiusX, radiusY);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, fromAngle, toAngle);
  cairo_restore(cr);
}

}  // namespace

SurfaceHandle PaintIcon(int size, IconEdge edge) {
  SurfaceHandle surface = MakeImageSurface(size, size);
  ContextHandle context(cairo_create(surface.get()));
  cairo_t* cr = context.get();
  const double s = size;

  // The clip takes the anti-aliasing in force when it is set, so this must come before it.
  if (edge == IconEdge::Hard) cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  TileOutline(cr, s);
  cairo_clip(cr);
  PatternHandle tile(cairo_pattern_create_linear(0, 0, 0, s));
  AddStop(tile.get(), 0, kTileTop);
  AddStop(tile.get(), 1, kTileBottom);
  cairo_set_source(cr, tile.get());
  cairo_paint(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);

  // The ring's back half goes behind the letter, its front half over it.
  const double centre = s / 2;
  const double tilt = -0.45;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, s / 16 * 1.3);
  SetSource(cr, kRing);
  // Cairo's y axis points down, so the angles from pi to two pi trace the upper half.
  Ellipse(cr, centre, centre, s * 0.44, s * 0.15, tilt, kPi, 2 * kPi);
  cairo_stroke(cr);
  cairo_set_line_width(cr, s / 16 * 2.1);
  SetSource(cr, kLetter);
  Ellipse(cr, centre, centre, s * 0.24, s * 0.28, 0, 0, 2 * kPi);
  cairo_stroke(cr);
  cairo_set_line_width(cr, s / 16 * 1.3);
  SetSource(cr, kRing);
  Ellipse(cr, centre, centre, s * 0.44, s * 0.15, tilt, 0, kPi);
  cairo_stroke(cr);
  return surface;
}

}  // namespace artwork
