// The back-end's windows: the compositor names the surface an event is for,
// and only ours count. Each window adds itself while it lives.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

struct wl_surface;

namespace ui::wayland {

class WaylandWindow;

class WindowRegistry {
 public:
  void Add(WaylandWindow* window) { windows_.push_back(window); }
  // Tells `going` first: whatever refers to the window lets go of it.
  void Remove(WaylandWindow* window) {
    if (going) going(*window);
    std::erase(windows_, window);
  }
  WaylandWindow* Find(const wl_surface* surface) const;
  std::function<void(WaylandWindow&)> going;
  // A window's pointer shape changed: shown at once if the pointer is there.
  std::function<void(WaylandWindow&)> cursorChanged;

 private:
  std::vector<WaylandWindow*> windows_;
};

}  // namespace ui::wayland
