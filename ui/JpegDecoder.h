// Decodes a JFIF picture into a surface, safely: bad data hands back an error
// message instead of ending the program. The desktop build decodes through
// libjpeg (ui/JpegDecoder.cpp), the Windows build through the system's imaging
// component (ui/graphics/gdi/WicJpegDecoder.cpp).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "ui/graphics/Surface.h"

namespace ui {

// Pictures beyond these are refused before any pixel memory is taken.
inline constexpr int kMaxPictureSide = 8192;
inline constexpr std::int64_t kMaxPicturePixels = 16 * 1024 * 1024;  // 64 MiB decoded

struct DecodedJpeg {
  std::unique_ptr<graphics::Surface> bitmap;  // opaque; null when decoding failed
  std::string error;     // why it failed; empty on success
};

// The size the picture's headers state, read without decoding a pixel; nothing
// when the headers cannot be read or state a size beyond the limits above.
std::optional<TSize> ReadJpegSize(std::span<const std::uint8_t> data);

// Grey pictures come out as colour too. Data that a decoder would patch over
// (truncated or corrupt entropy data) counts as a failure: a half-grey
// picture would be worse than none.
DecodedJpeg DecodeJpeg(std::span<const std::uint8_t> data);

}  // namespace ui
