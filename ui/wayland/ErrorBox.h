// The modal error box: a toplevel of its own, the child of its owner's
// window, showing the shared error box picture; the back-end runs the modal
// loop around it and hands it the input meant for its surface.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/base/Types.h"
#include "ui/display/Backend.h"
#include "ui/graphics/Surface.h"
#include "ui/graphics/cairo/ErrorBoxPicture.h"
#include "ui/wayland/ShmBuffer.h"
#include "ui/wayland/TitleBar.h"

struct wl_seat;
struct wl_surface;
struct xdg_surface;
struct xdg_toplevel;
struct zxdg_toplevel_decoration_v1;

namespace ui::wayland {

class Connection;
class WaylandWindow;

class ErrorBox {
 public:
  // `owner` may be null. `appId` names the program to the desktop.
  ErrorBox(Connection& connection, const WaylandWindow* owner, const std::string& appId,
           const std::string& caption, const std::string& message, ScaleFactor scale);
  ~ErrorBox();
  ErrorBox(const ErrorBox&) = delete;
  ErrorBox& operator=(const ErrorBox&) = delete;

  wl_surface* Surface() const { return surface_; }
  // Afterwards Dismissed() tells whether the user closed the box (OK
  // clicked, Enter, Escape, Space, its close box).
  bool Dismissed() const { return dismissed_; }
  void Dismiss() { dismissed_ = true; }

  // The pointer is at `logical` (the compositor's units) over the box.
  void PointerAt(TPoint logical);
  // `serial` is the press's, on `seat`: what lets our own title bar move the box.
  void LeftButton(bool pressed, wl_seat* seat, std::uint32_t serial);
  void KeyPressed(Key key);

 private:
  static void Configured(void* data, xdg_surface* surface, unsigned serial);
  // Where the compositor draws no decorations, the title bar is ours.
  void DecorateOurselves();
  int BarPixels() const { return bar_ ? TitleBar::kHeight * scale_ : 0; }
  void SetButtonPressed(bool pressed);
  void Present();

  Connection& connection_;
  graphics::ErrorBoxPicture picture_;
  int scale_;
  std::unique_ptr<graphics::Surface> buffer_;
  wl_surface* surface_ = nullptr;
  xdg_surface* shellSurface_ = nullptr;
  xdg_toplevel* toplevel_ = nullptr;
  zxdg_toplevel_decoration_v1* decoration_ = nullptr;
  std::string caption_;
  std::unique_ptr<TitleBar> bar_;
  bool onBar_ = false;                   // the pointer is over our own title bar
  TPoint barAt_;                         // where on it, in the compositor's units
  bool closeHeld_ = false;               // a press began on its close box
  std::unique_ptr<ShmBuffer> shown_[2];  // the compositor may still read the other
  int next_ = 0;
  bool configured_ = false;
  TPoint pointer_;              // in buffer pixels
  bool buttonHeld_ = false;     // a press began on the button and its release is pending
  bool buttonPressed_ = false;  // drawn sunken: held and the pointer is over the button
  bool dismissed_ = false;
};

}  // namespace ui::wayland
