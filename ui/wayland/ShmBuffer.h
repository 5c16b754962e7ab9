// A buffer of XRGB pixels in memory shared with the compositor: what a
// window's surface shows. The compositor reads it until it releases it, so a
// surface keeps a few and draws into one it has back.
#pragma once

#include <cstdint>

#include "ui/base/Types.h"

struct wl_buffer;
struct wl_shm;

namespace ui::graphics {
class Surface;
}

namespace ui::wayland {

class ShmBuffer {
 public:
  // Throws std::runtime_error when the shared memory cannot be had.
  ShmBuffer(wl_shm* shm, TSize size);
  ~ShmBuffer();
  ShmBuffer(const ShmBuffer&) = delete;
  ShmBuffer& operator=(const ShmBuffer&) = delete;

  TSize Size() const { return size_; }
  wl_buffer* Handle() const { return buffer_; }
  // Whether the compositor reads it now: attached and not yet released.
  bool Busy() const { return busy_; }
  void MarkAttached() { busy_ = true; }

  // Copies `rect` of `source`, as far as both reach, to the same place
  // moved by `offset`.
  void CopyFrom(const graphics::Surface& source, const TRect& rect, TPoint offset = {});

 private:
  TSize size_;
  std::uint32_t* pixels_ = nullptr;
  std::size_t bytes_ = 0;
  wl_buffer* buffer_ = nullptr;
  bool busy_ = false;
};

}  // namespace ui::wayland
