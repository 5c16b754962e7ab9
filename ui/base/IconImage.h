// IconImage: one image of an icon as plain pixels, as the widget layer reads
// it from an icon file and a back-end hands it to the window system.
#pragma once

#include <cstdint>
#include <vector>

namespace ui {

struct IconImage {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  std::vector<std::uint32_t> argb;  // 0xAARRGGBB, not premultiplied, row by row from the top
};

}  // namespace ui
