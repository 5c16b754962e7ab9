// Maps TCursor to the cursor font's shapes.
#include "ui/x11/Cursors.h"

#include <X11/cursorfont.h>

namespace ui::x11 {
namespace {

// Gives each pointer shape an X font cursor on first request and keeps it for later ones, until
// the destructor frees those made. The display must still be open at that point.
unsigned FontShape(TCursor shape) {
  switch (shape) {
    case TCursor::crHandPoint:
      return XC_hand2;
    case TCursor::crIBeam:
      return XC_xterm;
    case TCursor::crHourGlass:
      return XC_watch;
    case TCursor::crDefault:
    case TCursor::crArrow:
      break;
  }
  return XC_left_ptr;
}

}  // namespace

Cursors::~Cursors() {
  for (Cursor cursor : created_)
    if (cursor != 0) XFreeCursor(display_, cursor);
}

Cursor Cursors::For(TCursor shape) {
  // A reference, so the new cursor lands in the cache; at() throws for a shape numbered 5 or
  // above.
  Cursor& slot = created_.at(std::size_t(shape));
  if (slot == 0) slot = XCreateFontCursor(display_, FontShape(shape));
  return slot;
}

}  // namespace ui::x11
