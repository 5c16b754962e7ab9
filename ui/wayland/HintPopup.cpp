/*
 * Shows hint text beside the pointer or below a control, in one wl_surface kept for the object's
 * life. Each showing takes the previous popup down, paints or reuses the picture, copies it into a
 * new shared buffer and asks the compositor for a popup. The pixels go up only when the
 * compositor's configure event arrives, so the buffer and scale must stay as they are until then.
 * Taking the popup down detaches the buffer, which lets the same surface serve again.
 */
#include "ui/wayland/HintPopup.h"

#include <wayland-client.h>

#include <climits>
#include <utility>

#include "ui/display/HintPlacement.h"
#include "ui/graphics/HintPicture.h"
#include "ui/wayland/Connection.h"
#include "ui/wayland/WaylandWindow.h"
#include "xdg-shell-client.h"

namespace ui::wayland {
namespace {

// The compositor keeps the popup on the output: our rule places it as if
// the room around the window were without end.
const TRect kUnbounded = Bounds(-INT_MAX / 4, -INT_MAX / 4, INT_MAX / 2, INT_MAX / 2);

}  // namespace

HintPopup::HintPopup(Connection& connection)
    : connection_(connection), surface_(wl_compositor_create_surface(connection.Compositor())) {
  // An empty input region: the pointer passes through the hint.
  wl_region* none = wl_compositor_create_region(connection_.Compositor());
  wl_surface_set_input_region(surface_, none);
  wl_region_destroy(none);
}

HintPopup::~HintPopup() {
  // The popup and its xdg_surface must go before the wl_surface they give a role to.
  Hide();
  buffer_.reset();
  wl_surface_destroy(surface_);
}

void HintPopup::Show(const std::string& utf8, WaylandWindow& parent, TPoint pointer) {
  const int scale = parent.BufferScale();
  // Painting is skipped when text and scale are those of the picture at hand, as when only the
  // pointer moved.
  if (utf8 != text_ || scale != scale_ || !picture_) picture_ = graphics::PaintHintPicture(utf8, ScaleFactor::Whole(scale));
  text_ = utf8;
  scale_ = scale;
  ShowAt(parent, HintBelowPointer(picture_->Size(), pointer, kUnbounded, ScaleFactor::Whole(scale)));
}

void HintPopup::ShowBelow(const std::string& utf8, WaylandWindow& parent, const TRect& rect) {
  const int scale = parent.BufferScale();
  if (utf8 != text_ || scale != scale_ || !picture_) picture_ = graphics::PaintHintPicture(utf8, ScaleFactor::Whole(scale));
  text_ = utf8;
  scale_ = scale;
  ShowAt(parent, HintBelowControl(picture_->Size(), rect, kUnbounded));
}

void HintPopup::ShowAt(WaylandWindow& parent, const TRect& where) {
  // The old popup goes first, even when the parent turns out to have no shell surface to hang a
  // new one on.
  Hide();
  if (parent.ShellSurface() == nullptr) return;
  const TSize size = picture_->Size();
  buffer_ = std::make_unique<ShmBuffer>(connection_.Shm(), size);
  buffer_->CopyFrom(*picture_, {0, 0, size.cx, size.cy});

  // Placed in the compositor's units: one point of the parent, the popup
  // growing right and down from it.
  xdg_positioner* positioner = xdg_wm_base_create_positioner(connection_.Shell());
  const int scale = scale_;
  // The protocol refuses a size of zero, which the division gives for a picture smaller than
  // `scale`.
  xdg_positioner_set_size(positioner, std::max(1, size.cx / scale), std::max(1, size.cy / scale));
  // At scale 2 with a ContentTop() of 24, a place of {100, 60} in client pixels becomes {50, 54}.
  xdg_positioner_set_anchor_rect(positioner, where.Left / scale, where.Top / scale + parent.ContentTop(), 1,
                                 1);
  xdg_positioner_set_anchor(positioner, XDG_POSITIONER_ANCHOR_TOP_LEFT);
  xdg_positioner_set_gravity(positioner, XDG_POSITIONER_GRAVITY_BOTTOM_RIGHT);
  xdg_positioner_set_constraint_adjustment(positioner, XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_SLIDE_X |
                                                           XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_FLIP_Y |
                                                           XDG_POSITIONER_CONSTRAINT_ADJUSTMENT_SLIDE_Y);
  shellSurface_ = xdg_wm_base_get_xdg_surface(connection_.Shell(), surface_);
  static const xdg_surface_listener surfaceListener = {.configure = Configured};
  xdg_surface_add_listener(shellSurface_, &surfaceListener, this);
  popup_ = xdg_surface_get_popup(shellSurface_, parent.ShellSurface(), positioner);
  static const xdg_popup_listener popupListener = [] {
    xdg_popup_listener events{};  // field by field: later versions add events
    events.configure = [](void*, xdg_popup*, int32_t, int32_t, int32_t, int32_t) {};
    // Dismissed by the compositor: shown again at the next hint.
    events.popup_done = [](void* data, xdg_popup*) { static_cast<HintPopup*>(data)->Hide(); };
    return events;
  }();
  xdg_popup_add_listener(popup_, &popupListener, this);
  xdg_positioner_destroy(positioner);
  parent_ = &parent;
  // This commit carries no buffer: attaching one before the first configure is a protocol error.
  wl_surface_commit(surface_);
  wl_display_flush(connection_.Native());
}

void HintPopup::Configured(void* data, xdg_surface* surface, unsigned serial) {
  auto& self = *static_cast<HintPopup*>(data);
  xdg_surface_ack_configure(surface, serial);
  // A further configure while the compositor still holds the buffer gets only the acknowledgement.
  if (!self.buffer_ || self.buffer_->Busy()) return;
  const TSize size = self.buffer_->Size();
  wl_surface_set_buffer_scale(self.surface_, self.scale_);
  wl_surface_attach(self.surface_, self.buffer_->Handle(), 0, 0);
  wl_surface_damage_buffer(self.surface_, 0, 0, size.cx, size.cy);
  wl_surface_commit(self.surface_);
  self.buffer_->MarkAttached();
  wl_display_flush(self.connection_.Native());
}

void HintPopup::Hide() {
  if (popup_ == nullptr) return;
  xdg_popup_destroy(std::exchange(popup_, nullptr));
  xdg_surface_destroy(std::exchange(shellSurface_, nullptr));
  // A null buffer unmaps the surface; making the next xdg_surface on one that still has a buffer
  // is a protocol error.
  wl_surface_attach(surface_, nullptr, 0, 0);
  wl_surface_commit(surface_);
  wl_display_flush(connection_.Native());
  parent_ = nullptr;
}

void HintPopup::Forget(const WaylandWindow& parent) {
  // The protocol wants a popup destroyed before its parent; a hint of another window stays up.
  if (parent_ == &parent) Hide();
}

}  // namespace ui::wayland
