// The hint: a popup of the window it belongs to, placed by the compositor
// within the output (it slides and flips what would leave it), taking no
// input so that the pointer over it stays over the hot spot beneath.
#pragma once

#include <memory>
#include <string>

#include "ui/base/Types.h"
#include "ui/graphics/Surface.h"
#include "ui/wayland/ShmBuffer.h"

struct wl_surface;
struct xdg_popup;
struct xdg_surface;

namespace ui::wayland {

class Connection;
class WaylandWindow;

class HintPopup {
 public:
  explicit HintPopup(Connection& connection);
  ~HintPopup();
  HintPopup(const HintPopup&) = delete;
  HintPopup& operator=(const HintPopup&) = delete;

  // `utf8` below `pointer` (client pixels of `parent`).
  void Show(const std::string& utf8, WaylandWindow& parent, TPoint pointer);
  // The same just below `rect` (client pixels of `parent`).
  void ShowBelow(const std::string& utf8, WaylandWindow& parent, const TRect& rect);
  void Hide();
  // The window it belongs to is going: the popup goes first.
  void Forget(const WaylandWindow& parent);

 private:
  static void Configured(void* data, xdg_surface* surface, unsigned serial);
  // Shows the picture at `where` (client pixels of `parent`).
  void ShowAt(WaylandWindow& parent, const TRect& where);

  Connection& connection_;
  wl_surface* surface_ = nullptr;
  xdg_surface* shellSurface_ = nullptr;
  xdg_popup* popup_ = nullptr;
  const WaylandWindow* parent_ = nullptr;
  std::string text_;
  int scale_ = 1;
  std::unique_ptr<graphics::Surface> picture_;
  std::unique_ptr<ShmBuffer> buffer_;
};

}  // namespace ui::wayland
