// The pointer shapes of the widget layer as X font cursors, created once each.
#pragma once

#include <X11/Xlib.h>

#include <array>

#include "ui/base/Types.h"

namespace ui::x11 {

class Cursors {
 public:
  explicit Cursors(Display* display) : display_(display) {}
  ~Cursors();
  Cursors(const Cursors&) = delete;
  Cursors& operator=(const Cursors&) = delete;

  Cursor For(TCursor shape);

 private:
  Display* display_;
  std::array<Cursor, 5> created_{};  // indexed by TCursor; 0 until first use
};

}  // namespace ui::x11
