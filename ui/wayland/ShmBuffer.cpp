/*
 * Allocates anonymous shared memory, offers it to the compositor as a wl_buffer and copies painted
 * pixels into it. Whoever attaches the buffer calls MarkAttached(), and the compositor's release
 * event clears the flag again. Drawing has to wait until then, since both sides see the same
 * memory.
 */
#include "ui/wayland/ShmBuffer.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "ui/graphics/Surface.h"

namespace ui::wayland {
namespace {

// `data` is the buffer's own busy_ flag, so the object must stay at its address while the
// wl_buffer lives.
const wl_buffer_listener kBufferListener = {
    .release = [](void* data, wl_buffer*) { *static_cast<bool*>(data) = false; },
};

[[noreturn]] void Fail(const char* what) {
  throw std::runtime_error(std::string("mémoire partagée avec le compositeur refusée (") + what + ": " +
                           std::strerror(errno) + ")");
}

}  // namespace

// Neither mmap nor the protocol accepts an empty buffer, hence at least 1 by 1.
ShmBuffer::ShmBuffer(wl_shm* shm, TSize size) : size_{std::max(1, size.cx), std::max(1, size.cy)} {
  const int stride = size_.cx * 4;
  bytes_ = std::size_t(stride) * std::size_t(size_.cy);
  const int fd = memfd_create("launcher-buffer", MFD_CLOEXEC);
  if (fd < 0) Fail("memfd_create");
  if (ftruncate(fd, off_t(bytes_)) < 0) {
    close(fd);
    Fail("ftruncate");
  }
  // MAP_SHARED is what lets the compositor see our writes.
  void* memory = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (memory == MAP_FAILED) {
    close(fd);
    Fail("mmap");
  }
  pixels_ = static_cast<std::uint32_t*>(memory);
  wl_shm_pool* pool = wl_shm_create_pool(shm, fd, int(bytes_));
  // The buffer holds the pool's memory on the compositor's side: ours may go.
  buffer_ = wl_shm_pool_create_buffer(pool, 0, size_.cx, size_.cy, stride, WL_SHM_FORMAT_XRGB8888);
  wl_shm_pool_destroy(pool);
  close(fd);
  wl_buffer_add_listener(buffer_, &kBufferListener, &busy_);
}

ShmBuffer::~ShmBuffer() {
  wl_buffer_destroy(buffer_);
  munmap(pixels_, bytes_);
}

void ShmBuffer::CopyFrom(const graphics::Surface& source, const TRect& rect, TPoint offset) {
  // The back buffer's opaque pixels are XRGB8888 words as the compositor reads them.
  const TRect fits{-offset.X, -offset.Y, size_.cx - offset.X, size_.cy - offset.Y};
  // With a buffer of 200 by 148 and an offset of {0, 48}, `fits` is {0, -48, 200, 100}: source row
  // 0 lands in row 48 and row 99 in the last.
  const TRect area = IntersectRect(IntersectRect(rect, fits), {0, 0, source.Size().cx, source.Size().cy});
  if (IsRectEmpty(area)) return;
  const std::uint32_t* from = source.Pixels();
  const auto at = [](int x, int y, int stride) {
    return std::size_t(y) * std::size_t(stride) + std::size_t(x);
  };
  for (int y = area.Top; y < area.Bottom; ++y)
    std::memcpy(pixels_ + at(area.Left + offset.X, y + offset.Y, size_.cx),
                from + at(area.Left, y, source.Stride()), std::size_t(area.Width()) * 4);
}

}  // namespace ui::wayland
