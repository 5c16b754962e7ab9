// One connection to the compositor and the globals every window of the
// back-end shares through it: the compositor, shared memory, the shell, the
// seat, the outputs and the optional protocols the compositor offers.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct wl_compositor;
struct wl_display;
struct wl_output;
struct wl_registry;
struct wl_seat;
struct wl_shm;
struct wl_subcompositor;
struct xdg_activation_v1;
struct xdg_wm_base;
struct zxdg_decoration_manager_v1;

namespace ui::wayland {

// A screen of the compositor and the whole-number scale it draws at.
struct Output {
  wl_output* handle = nullptr;
  unsigned name = 0;  // the registry's name of the global
  int scale = 1;
  int width = 0;  // the current mode, in the output's pixels
  int height = 0;
};

class Connection {
 public:
  // Connects to the compositor $WAYLAND_DISPLAY names and binds its globals.
  // Throws std::runtime_error when there is none, or when it lacks what every
  // window needs (compositor, shared memory, xdg-shell).
  Connection();
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Whether $WAYLAND_DISPLAY names a compositor that accepts a connection.
  static bool CompositorAnswers();

  wl_display* Native() const { return display_; }
  wl_compositor* Compositor() const { return compositor_; }
  wl_subcompositor* Subcompositor() const { return subcompositor_; }
  wl_shm* Shm() const { return shm_; }
  xdg_wm_base* Shell() const { return shell_; }
  // The first seat (the one the user's pointer and keyboard are on), bound
  // at the first call: its first events reach the listener added then.
  // Null when the compositor has none.
  wl_seat* Seat();
  // Null when the compositor does not offer them.
  zxdg_decoration_manager_v1* Decorations() const { return decorations_; }
  // Null also in a build whose protocols lack it.
  xdg_activation_v1* Activation() const { return activation_; }

  const std::vector<std::unique_ptr<Output>>& Outputs() const { return outputs_; }
  const Output* OutputOf(const wl_output* handle) const;
  // The largest scale of any output: what a window is drawn at before it
  // knows which output shows it.
  int LargestScale() const;

  // Sends what is queued and waits until the compositor has handled it.
  void Roundtrip();

 private:
  void Disconnect();
  static void Global(void* data, wl_registry* registry, unsigned name, const char* interface,
                     unsigned version);
  static void GlobalRemove(void* data, wl_registry* registry, unsigned name);

  wl_display* display_ = nullptr;
  wl_registry* registry_ = nullptr;
  wl_compositor* compositor_ = nullptr;
  wl_subcompositor* subcompositor_ = nullptr;
  wl_shm* shm_ = nullptr;
  xdg_wm_base* shell_ = nullptr;
  wl_seat* seat_ = nullptr;
  unsigned seatName_ = 0;  // the seat's global until bound; 0: none offered
  unsigned seatVersion_ = 0;
  zxdg_decoration_manager_v1* decorations_ = nullptr;
  xdg_activation_v1* activation_ = nullptr;
  std::vector<std::unique_ptr<Output>> outputs_;
};

}  // namespace ui::wayland
