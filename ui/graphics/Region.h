// Region: an area made of whole-pixel rectangles, as the paint cycle collects
// damage and works out what the window colour must fill. A value: copies are
// independent, and the memory behind it is released with it.
#pragma once

#include <functional>
#include <memory>

#include "ui/base/Types.h"

namespace ui::graphics {

class Region {
 public:
  Region();
  explicit Region(const TRect& rect);
  Region(const Region& other);
  Region& operator=(const Region& other);
  Region(Region&& other) noexcept;
  Region& operator=(Region&& other) noexcept;
  ~Region();

  bool Empty() const;
  void Clear();
  void Add(const TRect& rect);  // an empty or inverted rectangle adds nothing
  void Add(const Region& other);
  void Subtract(const TRect& rect);
  // The rectangles that make up the area, disjoint, top to bottom and left to right.
  void ForEachRect(const std::function<void(const TRect&)>& visit) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace ui::graphics
