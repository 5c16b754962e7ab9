// Region over GDI regions, whose rectangles come back banded: disjoint, top
// to bottom and left to right. A region that was moved from holds no GDI
// region and reads as empty.
#include <vector>

#include "ui/graphics/Region.h"
#include "ui/graphics/gdi/WindowsApi.h"

namespace ui::graphics {

// Sole owner of one GDI region handle; copying is disabled because two owners would delete the
// same handle.
struct Region::Impl {
  explicit Impl(HRGN handle) : region(handle) {}
  ~Impl() { DeleteObject(region); }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
  HRGN region;
};

namespace {

// CombineRgn needs an existing region as its destination, so an empty one is created up front.
std::unique_ptr<Region::Impl> Fresh() {
  return std::make_unique<Region::Impl>(CreateRectRgn(0, 0, 0, 0));
}

void Combine(Region::Impl& into, HRGN with, int mode) {
  CombineRgn(into.region, into.region, with, mode);
}

}  // namespace

Region::Region() : impl_(Fresh()) {}

Region::Region(const TRect& rect) : Region() {
  Add(rect);
}

Region::Region(const Region& other) : impl_(Fresh()) {
  Add(other);
}

Region& Region::operator=(const Region& other) {
  // The copy is complete before it is moved in, so a failed allocation leaves this region
  // unchanged.
  if (this != &other) *this = Region(other);
  return *this;
}

Region::Region(Region&& other) noexcept = default;
Region& Region::operator=(Region&& other) noexcept = default;
Region::~Region() = default;

bool Region::Empty() const {
  RECT box;
  return !impl_ || GetRgnBox(impl_->region, &box) == NULLREGION;
}

void Region::Clear() {
  impl_ = Fresh();
}

void Region::Add(const TRect& rect) {
  if (IsRectEmpty(rect)) return;
  // After a move there is no region to combine into; Clear supplies one.
  if (!impl_) Clear();
  HRGN piece = CreateRectRgn(rect.Left, rect.Top, rect.Right, rect.Bottom);
  Combine(*impl_, piece, RGN_OR);
  DeleteObject(piece);
}

void Region::Add(const Region& other) {
  // This also catches a moved-from `other`, whose null impl_ is dereferenced below.
  if (other.Empty()) return;
  if (!impl_) Clear();
  Combine(*impl_, other.impl_->region, RGN_OR);
}

void Region::Subtract(const TRect& rect) {
  if (IsRectEmpty(rect) || Empty()) return;
  HRGN piece = CreateRectRgn(rect.Left, rect.Top, rect.Right, rect.Bottom);
  // Right and bottom edges are exclusive: taking (0,0,10,4) from (0,0,10,10) leaves (0,4,10,10).
  Combine(*impl_, piece, RGN_DIFF);
  DeleteObject(piece);
}

void Region::ForEachRect(const std::function<void(const TRect&)>& visit) const {
  if (Empty()) return;
  // With a null buffer GDI returns the size needed: a 32-byte header plus 16 per rectangle, so 64
  // for two.
  const DWORD bytes = GetRegionData(impl_->region, 0, nullptr);
  std::vector<std::byte> buffer(bytes);
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  if (GetRegionData(impl_->region, bytes, data) == 0) return;
  const auto* rects = reinterpret_cast<const RECT*>(data->Buffer);
  // The rectangles are a copy, so `visit` may change this region without disturbing the loop.
  for (DWORD i = 0; i < data->rdh.nCount; ++i) {
    visit(TRect{rects[i].left, rects[i].top, rects[i].right, rects[i].bottom});
  }
}

}  // namespace ui::graphics
