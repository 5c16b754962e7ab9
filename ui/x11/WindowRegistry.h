// Which of our native windows an X event is for.
#pragma once

#include <X11/Xlib.h>

#include <unordered_map>

namespace ui::x11 {

class X11Window;

class WindowRegistry {
 public:
  void Add(Window handle, X11Window* window) { windows_[handle] = window; }
  void Remove(Window handle) { windows_.erase(handle); }
  X11Window* Find(Window handle) const {
    auto it = windows_.find(handle);
    return it == windows_.end() ? nullptr : it->second;
  }

 private:
  std::unordered_map<Window, X11Window*> windows_;
};

}  // namespace ui::x11
