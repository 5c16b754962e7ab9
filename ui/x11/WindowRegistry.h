// Which of our native windows an X event is for.
#pragma once

#include <X11/Xlib.h>

#include <unordered_map>
#include <vector>

namespace ui::x11 {

class X11Window;

// Holds plain pointers and owns no window: an entry must be removed before its window is
// destroyed, or Find and All would hand out a dangling pointer. Adding a handle again replaces its
// window.
class WindowRegistry {
 public:
  void Add(Window handle, X11Window* window) { windows_[handle] = window; }
  void Remove(Window handle) { windows_.erase(handle); }
  X11Window* Find(Window handle) const {
    auto it = windows_.find(handle);
    return it == windows_.end() ? nullptr : it->second;
  }
  std::vector<X11Window*> All() const {
    std::vector<X11Window*> all;
    for (const auto& [handle, window] : windows_) all.push_back(window);
    return all;
  }

 private:
  std::unordered_map<Window, X11Window*> windows_;
};

}  // namespace ui::x11
