/*
 * Shows a message with one button in a toplevel window of fixed size, painted into an ordinary
 * surface and copied from there into shared-memory buffers. The constructor sets up the Wayland
 * objects and commits without a buffer; the first configure event then allows Present to draw, and
 * later changes of look go through Present again. A title bar is added only when the compositor
 * leaves decorations to the client, and it moves the picture down. PointerAt records the position
 * that LeftButton then acts on, so it must be called first. LeftButton and KeyPressed report the
 * user's answer through dismissed_.
 */
#include "ui/wayland/ErrorBox.h"

#include <wayland-client.h>

#include <utility>

#include "ui/wayland/Connection.h"
#include "ui/wayland/WaylandWindow.h"
#include "xdg-decoration-unstable-v1-client.h"
#include "xdg-shell-client.h"

namespace ui::wayland {

ErrorBox::ErrorBox(Connection& connection, const WaylandWindow* owner, const std::string& appId,
                   const std::string& caption, const std::string& message, ScaleFactor scale)
    : connection_(connection),
      picture_(message, scale),
      scale_(scale.Quarters() / 4),  // a buffer's scale is whole: so is every Wayland window's
      buffer_(graphics::CreateSurface(picture_.Size(), graphics::PixelFormat::Opaque)),
      surface_(wl_compositor_create_surface(connection.Compositor())),
      caption_(caption) {
  // Painted with the button up. The picture stays in buffer_ and is painted again only when the
  // button's look changes.
  picture_.Paint(*buffer_, false);
  shellSurface_ = xdg_wm_base_get_xdg_surface(connection_.Shell(), surface_);
  static const xdg_surface_listener surfaceListener = {.configure = Configured};
  xdg_surface_add_listener(shellSurface_, &surfaceListener, this);
  toplevel_ = xdg_surface_get_toplevel(shellSurface_);
  static const xdg_toplevel_listener toplevelListener = [] {
    xdg_toplevel_listener events{};  // field by field: later versions add events
    // The suggested size is ignored, as the equal limits set below fix the size.
    events.configure = [](void*, xdg_toplevel*, int32_t, int32_t, wl_array*) {};
    events.close = [](void* data, xdg_toplevel*) { static_cast<ErrorBox*>(data)->Dismiss(); };
    return events;
  }();
  xdg_toplevel_add_listener(toplevel_, &toplevelListener, this);
  // A dialog of its owner's: the compositor keeps it above and, as it can, over it.
  if (owner && owner->Toplevel()) xdg_toplevel_set_parent(toplevel_, owner->Toplevel());
  xdg_toplevel_set_title(toplevel_, caption.c_str());
  xdg_toplevel_set_app_id(toplevel_, appId.c_str());
  if (connection_.Decorations()) {
    decoration_ = zxdg_decoration_manager_v1_get_toplevel_decoration(connection_.Decorations(), toplevel_);
    static const zxdg_toplevel_decoration_v1_listener decorationListener = {
        .configure =
            [](void* data, zxdg_toplevel_decoration_v1*, uint32_t mode) {
              if (mode == ZXDG_TOPLEVEL_DECORATION_V1_MODE_CLIENT_SIDE)
                static_cast<ErrorBox*>(data)->DecorateOurselves();
            },
    };
    zxdg_toplevel_decoration_v1_add_listener(decoration_, &decorationListener, this);
    // Only a request: the compositor replies with the mode it chose, and the handler above adds
    // the title bar if that is client-side.
    zxdg_toplevel_decoration_v1_set_mode(decoration_, ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE);
  } else {
    DecorateOurselves();
  }
  const TSize size = picture_.Size();
  // Equal minimum and maximum keep the window from being resized. The limits are in logical units,
  // so 400 pixels at scale 2 are given as 200.
  xdg_toplevel_set_min_size(toplevel_, size.cx / scale_, (size.cy + BarPixels()) / scale_);
  xdg_toplevel_set_max_size(toplevel_, size.cx / scale_, (size.cy + BarPixels()) / scale_);
  // xdg-shell wants this first commit without a buffer; attaching one before the first configure
  // is acknowledged is a protocol error.
  wl_surface_commit(surface_);
  wl_display_flush(connection_.Native());
}

// The protocol fixes this order: decoration, toplevel, xdg_surface, then wl_surface. The
// connection must still be open here.
ErrorBox::~ErrorBox() {
  if (decoration_) zxdg_toplevel_decoration_v1_destroy(decoration_);
  xdg_toplevel_destroy(toplevel_);
  xdg_surface_destroy(shellSurface_);
  wl_surface_destroy(surface_);
  wl_display_flush(connection_.Native());
}

void ErrorBox::Configured(void* data, xdg_surface* surface, unsigned serial) {
  auto& self = *static_cast<ErrorBox*>(data);
  xdg_surface_ack_configure(surface, serial);
  // The exchange yields the old value, so only the first configure takes this branch.
  if (!std::exchange(self.configured_, true)) {
    self.Present();
  } else {
    // An acknowledged configure takes effect with a commit: until then the
    // compositor holds back its layout of us (sway for 200 ms), and with
    // it the place where the pointer finds the box.
    wl_surface_commit(self.surface_);
    wl_display_flush(self.connection_.Native());
  }
}

void ErrorBox::DecorateOurselves() {
  // The mode may be announced more than once; the bar is made only the first time.
  if (bar_) return;
  bar_ = std::make_unique<TitleBar>(picture_.Size().cx / scale_, scale_);
  bar_->SetCaption(caption_);
  const TSize size = picture_.Size();
  xdg_toplevel_set_min_size(toplevel_, size.cx / scale_, (size.cy + BarPixels()) / scale_);
  xdg_toplevel_set_max_size(toplevel_, size.cx / scale_, (size.cy + BarPixels()) / scale_);
  // Does nothing when called from the constructor, because no configure has come yet.
  Present();
}

void ErrorBox::Present() {
  if (!configured_) return;
  const TSize size{picture_.Size().cx, picture_.Size().cy + BarPixels()};
  // Two buffers take turns, so a new picture isn't written over the one the compositor may still
  // be reading. A slot is made anew when it is empty, busy or of another size, as after the title
  // bar appears.
  std::unique_ptr<ShmBuffer>& slot = shown_[next_];
  next_ = 1 - next_;
  if (!slot || slot->Busy() || slot->Size() != size)
    slot = std::make_unique<ShmBuffer>(connection_.Shm(), size);
  if (bar_) slot->CopyFrom(bar_->Picture(), {0, 0, size.cx, BarPixels()});
  slot->CopyFrom(*buffer_, {0, 0, size.cx, picture_.Size().cy}, {0, BarPixels()});
  // Sent with the same commit as the buffer, so that its pixels and scale take effect together.
  wl_surface_set_buffer_scale(surface_, scale_);
  wl_surface_attach(surface_, slot->Handle(), 0, 0);
  wl_surface_damage_buffer(surface_, 0, 0, size.cx, size.cy);
  wl_surface_commit(surface_);
  slot->MarkAttached();
  wl_display_flush(connection_.Native());
}

void ErrorBox::SetButtonPressed(bool pressed) {
  if (pressed == buttonPressed_) return;
  buttonPressed_ = pressed;
  picture_.Paint(*buffer_, buttonPressed_);
  Present();
}

void ErrorBox::PointerAt(TPoint logical) {
  const int barTop = bar_ ? TitleBar::kHeight : 0;
  // A held button keeps the pointer: while the close box is held, positions below the bar still
  // count as the bar's, and while the picture's button is held, positions over the bar count as
  // the picture's.
  onBar_ = bar_ && (logical.Y < barTop || closeHeld_) && !buttonHeld_;
  if (onBar_) {
    barAt_ = logical;
    if (closeHeld_ && bar_->SetClosePressed(bar_->OnCloseBox(logical))) Present();
    return;
  }
  // From logical units to the picture's pixels: at scale 2 without a bar, (50, 40) becomes (100,
  // 80).
  pointer_ = {logical.X * scale_, (logical.Y - barTop) * scale_};
  if (buttonHeld_) SetButtonPressed(PtInRect(picture_.Button(), pointer_));
}

void ErrorBox::LeftButton(bool pressed, wl_seat* seat, std::uint32_t serial) {
  if (onBar_) {
    const bool onClose = bar_->OnCloseBox(barAt_);
    if (pressed && onClose) {
      closeHeld_ = true;
      if (bar_->SetClosePressed(true)) Present();
    } else if (pressed && seat) {
      // A press elsewhere on the bar hands the drag to the compositor, which needs the serial of
      // that press.
      xdg_toplevel_move(toplevel_, seat, serial);
    } else if (!pressed && closeHeld_) {
      closeHeld_ = false;
      if (bar_->SetClosePressed(false)) Present();
      // Releasing away from the close box cancels the click.
      dismissed_ = onClose;
    }
    return;
  }
  if (pressed && PtInRect(picture_.Button(), pointer_)) {
    buttonHeld_ = true;
    SetButtonPressed(true);
  } else if (!pressed && buttonHeld_) {
    buttonHeld_ = false;
    SetButtonPressed(false);
    // As with the close box, only a release still over the button dismisses.
    dismissed_ = PtInRect(picture_.Button(), pointer_);
  }
}

void ErrorBox::KeyPressed(Key key) {
  if (key == Key::Return || key == Key::Escape || key == Key::Space) dismissed_ = true;
}

}  // namespace ui::wayland
