// The pointer's shape over our surfaces, from the desktop's cursor theme
// (XCURSOR_THEME, XCURSOR_SIZE) through wayland-cursor.
#pragma once

#include <array>
#include <cstdint>

#include "ui/base/Types.h"

struct wl_cursor;
struct wl_cursor_theme;
struct wl_pointer;
struct wl_surface;

namespace ui::wayland {

class Connection;

class PointerCursor {
 public:
  explicit PointerCursor(Connection& connection);
  ~PointerCursor();
  PointerCursor(const PointerCursor&) = delete;
  PointerCursor& operator=(const PointerCursor&) = delete;

  // Shows `shape` for `pointer`, drawn for a surface of `scale`. `serial` is
  // that of the pointer's last entering one of our surfaces.
  void Show(wl_pointer* pointer, std::uint32_t serial, TCursor shape, int scale);

 private:
  wl_cursor* Find(TCursor shape);

  Connection& connection_;
  wl_surface* surface_ = nullptr;
  wl_cursor_theme* theme_ = nullptr;  // loaded for themeScale_
  int themeScale_ = 0;
  std::array<wl_cursor*, 5> cursors_{};  // of theme_, by TCursor, found when first shown
};

}  // namespace ui::wayland
