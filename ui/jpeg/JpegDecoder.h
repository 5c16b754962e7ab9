// Decodes a JFIF picture into a surface, safely: bad data hands back an error
// message instead of ending the program. The desktop build decodes through
// libjpeg (ui/jpeg/JpegDecoder.cpp), the Windows build through the system's imaging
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

// Where DecodeJpegInto writes: the picture's pixels within `area` (picture
// coordinates, inside the picture) go to `pixels`, the pixel for the area's
// top-left corner, rows `stride` pixels apart, as opaque surface pixels.
struct PixelDestination {
  TRect area;
  std::uint32_t* pixels = nullptr;
  int stride = 0;
};

// Decodes only the part of the picture that `to` takes, straight into it: no
// bitmap of the whole picture is made. With `check`, the whole of the data is
// read through first, and nothing is written unless all of it decodes (an
// empty area then only checks). Without it the data must have passed a check
// before. Returns why the picture cannot be decoded; empty on success.
std::string DecodeJpegInto(std::span<const std::uint8_t> data, const PixelDestination& to, bool check);

// Whether DecodeJpegInto decodes only the part it writes. A decoder that
// must decode the whole picture every time is better used once, into a
// bitmap the picture keeps.
bool DecodesPartsAlone();

// Grey pictures come out as colour too. Data that a decoder would patch over
// (truncated or corrupt entropy data) counts as a failure: a half-grey
// picture would be worse than none.
DecodedJpeg DecodeJpeg(std::span<const std::uint8_t> data);

}  // namespace ui
