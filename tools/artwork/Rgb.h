// A colour as cairo takes it: red, green and blue from 0 to 1.
#pragma once

#include <cairo.h>

namespace artwork {

struct Rgb {
  double red;
  double green;
  double blue;
};

inline void SetSource(cairo_t* cr, Rgb colour, double alpha = 1.0) {
  cairo_set_source_rgba(cr, colour.red, colour.green, colour.blue, alpha);
}

inline void AddStop(cairo_pattern_t* pattern, double offset, Rgb colour, double alpha = 1.0) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, colour.red, colour.green, colour.blue, alpha);
}

// From 0xRRGGBB, the way designers write colours.
constexpr Rgb FromHex(unsigned hex) {
  return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0};
}

}  // namespace artwork
