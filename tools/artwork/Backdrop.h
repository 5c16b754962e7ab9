// The launcher's background picture: a dark indigo field with soft orbits and
// glows, the wordmark at the upper right, and quiet panels under the places
// where the window puts its hot spots and label.
#pragma once

#include <cairo.h>

#include "Rgb.h"

namespace artwork {

// Whether the lower-right panel for the browse and registration hot spots is
// drawn; a picture too narrow to reach them leaves it out.
enum class ActionPanel { Shown, Omitted };

class Backdrop {
 public:
  Backdrop(int width, int height, Rgb accent, ActionPanel actionPanel)
      : width_(width), height_(height), accent_(accent), actionPanel_(actionPanel) {}

  void Paint(cairo_t* cr) const;

 private:
  void PaintField(cairo_t* cr) const;
  void PaintGlows(cairo_t* cr) const;
  void PaintOrbits(cairo_t* cr) const;
  void PaintRibbon(cairo_t* cr) const;
  void PaintProductPanel(cairo_t* cr) const;
  void PaintActionPanel(cairo_t* cr) const;
  void PaintLabelMark(cairo_t* cr) const;
  void PaintWordmark(cairo_t* cr) const;

  int width_;
  int height_;
  Rgb accent_;
  ActionPanel actionPanel_;
};

}  // namespace artwork
