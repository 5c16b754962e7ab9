/*
 * Sets the pointer's picture from the desktop's cursor theme. The theme is loaded at the first
 * showing and again when the scale changes, and the cursors found in it are remembered by shape
 * until then. One surface carries whichever shape is shown, so a new shape simply replaces its
 * buffer.
 */
#include "ui/wayland/PointerCursor.h"

#include <wayland-client.h>
#include <wayland-cursor.h>

#include <cstdlib>
#include <vector>

#include "ui/wayland/Connection.h"

namespace ui::wayland {
namespace {

constexpr int kDefaultSize = 24;

// The names themes give each shape: the freedesktop name first, then the
// X cursor font's that older themes use.
std::vector<const char*> NamesOf(TCursor shape) {
  switch (shape) {
    case TCursor::crHandPoint:
      return {"pointer", "hand2", "hand1", "left_ptr"};
    case TCursor::crIBeam:
      return {"text", "xterm", "left_ptr"};
    case TCursor::crHourGlass:
      return {"wait", "watch", "left_ptr"};
    case TCursor::crDefault:
    case TCursor::crArrow:
      break;
  }
  return {"default", "left_ptr"};
}

int ThemeSize() {
  const char* size = std::getenv("XCURSOR_SIZE");
  // Unset, unreadable, zero and negative sizes all end as the default of 24.
  const int value = size ? std::atoi(size) : 0;
  return value > 0 ? value : kDefaultSize;
}

}  // namespace

PointerCursor::PointerCursor(Connection& connection)
    : connection_(connection), surface_(wl_compositor_create_surface(connection.Compositor())) {}

PointerCursor::~PointerCursor() {
  if (theme_) wl_cursor_theme_destroy(theme_);
  wl_surface_destroy(surface_);
}

wl_cursor* PointerCursor::Find(TCursor shape) {
  // A reference into the cache: the first name the theme knows fills it, and a shape without a
  // match is looked up again next time.
  wl_cursor*& slot = cursors_.at(std::size_t(shape));
  for (const char* name : NamesOf(shape)) {
    if (slot) break;
    slot = wl_cursor_theme_get_cursor(theme_, name);
  }
  return slot;
}

void PointerCursor::Show(wl_pointer* pointer, std::uint32_t serial, TCursor shape, int scale) {
  if (theme_ == nullptr || themeScale_ != scale) {
    if (theme_) wl_cursor_theme_destroy(theme_);
    theme_ = wl_cursor_theme_load(std::getenv("XCURSOR_THEME"), ThemeSize() * scale, connection_.Shm());
    themeScale_ = scale;
    // The remembered cursors belonged to the theme just destroyed.
    cursors_ = {};
  }
  wl_cursor* cursor = theme_ ? Find(shape) : nullptr;
  if (cursor == nullptr || cursor->image_count == 0) {
    // No theme: the compositor's own default pointer is better than none.
    return;
  }
  wl_cursor_image* image = cursor->images[0];
  // The buffer stays the theme's and is not ours to destroy.
  wl_buffer* buffer = wl_cursor_image_get_buffer(image);
  // The hot spot is wanted in surface units: pixel 9 at scale 2 becomes 4.
  wl_pointer_set_cursor(pointer, serial, surface_, int(image->hotspot_x) / scale,
                        int(image->hotspot_y) / scale);
  wl_surface_set_buffer_scale(surface_, scale);
  wl_surface_attach(surface_, buffer, 0, 0);
  wl_surface_damage(surface_, 0, 0, int(image->width), int(image->height));
  wl_surface_commit(surface_);
}

}  // namespace ui::wayland
