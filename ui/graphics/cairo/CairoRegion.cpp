// Region over cairo's regions (pixman underneath). A region that was moved
// from holds no cairo region and reads as empty.
#include "ui/graphics/Region.h"

#include "ui/graphics/cairo/CairoHandles.h"

namespace ui::graphics {

struct Region::Impl {
  RegionHandle region;
};

namespace {

// Turns edges into a corner and a size: {2, 3, 10, 8} becomes x 2, y 3, width 8, height 5. Callers
// drop empty and inverted rectangles first.
cairo_rectangle_int_t ToCairo(const TRect& r) { return {r.Left, r.Top, r.Width(), r.Height()}; }

// Takes over the caller's reference to the region.
std::unique_ptr<Region::Impl> Fresh(cairo_region_t* region) {
  auto impl = std::make_unique<Region::Impl>();
  impl->region.reset(region);
  return impl;
}

}  // namespace

Region::Region() : impl_(Fresh(cairo_region_create())) {}

Region::Region(const TRect& rect) : Region() { Add(rect); }

// A moved-from source has a null impl_, so its copy gets a new empty region.
Region::Region(const Region& other)
    : impl_(Fresh(other.impl_ ? cairo_region_copy(other.impl_->region.get()) : cairo_region_create())) {}

Region& Region::operator=(const Region& other) {
  // The copy is complete before it is moved in, so if allocating it throws, this region keeps its
  // area.
  if (this != &other) *this = Region(other);
  return *this;
}

// Defaulted here because unique_ptr can only delete Impl where it is a complete type.
Region::Region(Region&& other) noexcept = default;
Region& Region::operator=(Region&& other) noexcept = default;
Region::~Region() = default;

bool Region::Empty() const { return !impl_ || cairo_region_is_empty(impl_->region.get()); }

void Region::Clear() { impl_ = Fresh(cairo_region_create()); }

void Region::Add(const TRect& rect) {
  if (IsRectEmpty(rect)) return;
  // Gives a moved-from region a cairo region again, so it can be reused.
  if (!impl_) Clear();
  const cairo_rectangle_int_t r = ToCairo(rect);
  cairo_region_union_rectangle(impl_->region.get(), &r);
}

void Region::Add(const Region& other) {
  // Also covers a moved-from source, whose impl_ must not be dereferenced below.
  if (other.Empty()) return;
  if (!impl_) Clear();
  cairo_region_union(impl_->region.get(), other.impl_->region.get());
}

void Region::Subtract(const TRect& rect) {
  if (IsRectEmpty(rect) || Empty()) return;
  const cairo_rectangle_int_t r = ToCairo(rect);
  cairo_region_subtract_rectangle(impl_->region.get(), &r);
}

void Region::ForEachRect(const std::function<void(const TRect&)>& visit) const {
  if (Empty()) return;
  cairo_region_t* region = impl_->region.get();
  // Counted once, so visit must not change this region.
  const int count = cairo_region_num_rectangles(region);
  for (int i = 0; i < count; ++i) {
    cairo_rectangle_int_t r;
    cairo_region_get_rectangle(region, i, &r);
    visit(Bounds(r.x, r.y, r.width, r.height));
  }
}

}  // namespace ui::graphics
