// Connecting to the compositor and binding its globals.
#include "ui/wayland/Connection.h"

#include <wayland-client.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "xdg-decoration-unstable-v1-client.h"
#if LAUNCHER_WAYLAND_ACTIVATION
#include "xdg-activation-v1-client.h"
#endif
#include "xdg-shell-client.h"

#include "ui/display/DisplayUnavailable.h"

namespace ui::wayland {
namespace {

// An unset variable gives a null pointer, which std::string can't be built from. Unset and empty
// both come back as "", and the callers take either as no compositor named.
std::string DisplayName() {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  return name ? name : "";
}

// The compositor checks that we still answer.
const xdg_wm_base_listener kShellListener = {
    .ping = [](void*, xdg_wm_base* shell, uint32_t serial) { xdg_wm_base_pong(shell, serial); },
};

// Listeners are filled field by field: the events of later versions than
// we bind are not ours to name, and older libwayland headers lack them.
wl_output_listener OutputListener() {
  // The value initialisation leaves the fields not set below null. libwayland aborts when an event
  // meets a null handler, so the events of version 2, the highest bound, have a function here even
  // where it does nothing.
  wl_output_listener listener{};
  listener.geometry = [](void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*,
                         const char*, int32_t) {};
  listener.mode = [](void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
    // An output may announce several modes. Without this test the last one announced would win,
    // not the one in use.
    if ((flags & WL_OUTPUT_MODE_CURRENT) == 0) return;
    auto* output = static_cast<Output*>(data);
    output->width = width;
    output->height = height;
  };
  listener.done = [](void*, wl_output*) {};
  listener.scale = [](void* data, wl_output*, int32_t factor) {
    // Kept at 1 or more, so code that divides by a scale never meets zero: a factor of 0 is stored
    // as 1.
    static_cast<Output*>(data)->scale = std::max(1, factor);
  };
  return listener;
}

// Asking for a version above the offered one is a protocol error, which ends the connection; going
// above `wanted` would bring events that have no handler. Offered 4 and wanted 2 binds 2; offered
// 1 and wanted 2 binds 1.
template <typename T>
T* Bind(wl_registry* registry, unsigned name, const wl_interface& interface, unsigned offered,
        unsigned wanted) {
  return static_cast<T*>(wl_registry_bind(registry, name, &interface, std::min(offered, wanted)));
}

}  // namespace

bool Connection::CompositorAnswers() {
  // Without the variable libwayland would try "wayland-0": a compositor the
  // session did not name is not the desktop's.
  if (DisplayName().empty()) return false;
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) return false;
  // A socket that accepts isn't enough: the roundtrip returns -1 unless the compositor really
  // handles a request. The connection is used for this question alone and closed again.
  const bool answers = wl_display_roundtrip(display) >= 0;
  wl_display_disconnect(display);
  return answers;
}

Connection::Connection() {
  const std::string name = DisplayName();
  if (!name.empty()) display_ = wl_display_connect(nullptr);
  // Nothing has been created at this point, so there is nothing to release before throwing.
  if (display_ == nullptr) throw DisplayUnavailable(name);
  registry_ = wl_display_get_registry(display_);
  // Static because libwayland keeps the pointer to the listener, not a copy of it. It must be
  // added before the first roundtrip, which is where Global gets called.
  static const wl_registry_listener listener = {.global = Global, .global_remove = GlobalRemove};
  wl_registry_add_listener(registry_, &listener, this);
  // The globals, then what the bound outputs tell of themselves.
  Roundtrip();
  Roundtrip();
  if (compositor_ == nullptr || shm_ == nullptr || shell_ == nullptr) {
    // The destructor doesn't run for an object whose constructor throws, so what was bound is
    // released here.
    Disconnect();
    throw std::runtime_error("le compositeur Wayland \"" + name + "\" n'offre pas xdg-shell et wl_shm");
  }
}

Connection::~Connection() {
  Disconnect();
}

// Proxies go before the display they belong to, since wl_display_disconnect frees the connection
// they send through. Clearing display_ makes a second call return at once.
void Connection::Disconnect() {
  if (display_ == nullptr) return;
  for (auto& output : outputs_) wl_output_destroy(output->handle);
  outputs_.clear();
#if LAUNCHER_WAYLAND_ACTIVATION
  if (activation_) xdg_activation_v1_destroy(activation_);
#endif
  if (decorations_) zxdg_decoration_manager_v1_destroy(decorations_);
  if (seat_) wl_seat_destroy(seat_);
  if (shell_) xdg_wm_base_destroy(shell_);
  if (shm_) wl_shm_destroy(shm_);
  if (subcompositor_) wl_subcompositor_destroy(subcompositor_);
  if (compositor_) wl_compositor_destroy(compositor_);
  wl_registry_destroy(registry_);
  wl_display_disconnect(display_);
  display_ = nullptr;
}

void Connection::Global(void* data, wl_registry* registry, unsigned name, const char* interface,
                        unsigned version) {
  auto& self = *static_cast<Connection*>(data);
  const auto is = [interface](const wl_interface& which) { return std::strcmp(interface, which.name) == 0; };
  if (is(wl_compositor_interface)) {
    self.compositor_ = Bind<wl_compositor>(registry, name, wl_compositor_interface, version, 4);
  } else if (is(wl_subcompositor_interface)) {
    self.subcompositor_ = Bind<wl_subcompositor>(registry, name, wl_subcompositor_interface, version, 1);
  } else if (is(wl_shm_interface)) {
    self.shm_ = Bind<wl_shm>(registry, name, wl_shm_interface, version, 1);
  } else if (is(xdg_wm_base_interface)) {
    self.shell_ = Bind<xdg_wm_base>(registry, name, xdg_wm_base_interface, version, 2);
    xdg_wm_base_add_listener(self.shell_, &kShellListener, nullptr);
  } else if (is(wl_seat_interface) && self.seatName_ == 0) {
    // Only noted here; Seat() does the binding. A later seat fails the seatName_ test, matches no
    // other branch and is ignored.
    self.seatName_ = name;
    self.seatVersion_ = version;
  } else if (is(wl_output_interface)) {
    // Held by pointer so that its address stays the same when outputs_ grows: the listener below
    // writes through that address.
    auto output = std::make_unique<Output>();
    output->name = name;
    output->handle = Bind<wl_output>(registry, name, wl_output_interface, version, 2);
    static const wl_output_listener listener = OutputListener();
    wl_output_add_listener(output->handle, &listener, output.get());
    self.outputs_.push_back(std::move(output));
  } else if (is(zxdg_decoration_manager_v1_interface)) {
    self.decorations_ =
        Bind<zxdg_decoration_manager_v1>(registry, name, zxdg_decoration_manager_v1_interface, version, 1);
  }
#if LAUNCHER_WAYLAND_ACTIVATION
  else if (is(xdg_activation_v1_interface)) {
    self.activation_ = Bind<xdg_activation_v1>(registry, name, xdg_activation_v1_interface, version, 1);
  }
#endif
}

// Only outputs are looked up; the removal of another global changes nothing. An Output pointer
// obtained from OutputOf() dangles once its output is erased here, so callers shouldn't keep one
// across event dispatch.
void Connection::GlobalRemove(void* data, wl_registry*, unsigned name) {
  auto& outputs = static_cast<Connection*>(data)->outputs_;
  for (auto it = outputs.begin(); it != outputs.end(); ++it) {
    if ((*it)->name != name) continue;
    wl_output_destroy((*it)->handle);
    outputs.erase(it);
    return;
  }
}

wl_seat* Connection::Seat() {
  // Bound once, and the same proxy is returned from then on. The caller should add its listener
  // before events are next dispatched, or the seat's first ones are lost.
  if (seat_ == nullptr && seatName_ != 0)
    seat_ = Bind<wl_seat>(registry_, seatName_, wl_seat_interface, seatVersion_, 5);
  return seat_;
}

const Output* Connection::OutputOf(const wl_output* handle) const {
  for (const auto& output : outputs_)
    if (output->handle == handle) return output.get();
  return nullptr;
}

// With no outputs the answer is 1; with outputs at 1 and 2 it is 2.
int Connection::LargestScale() const {
  int scale = 1;
  for (const auto& output : outputs_) scale = std::max(scale, output->scale);
  return scale;
}

void Connection::Roundtrip() {
  // Listeners run inside this call, so outputs_ may have changed when it returns.
  wl_display_roundtrip(display_);
}

}  // namespace ui::wayland
