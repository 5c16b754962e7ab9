// PNG encoding through cairo, and the window system's icon data.
#include "DesktopIcon.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "IconArt.h"

namespace artwork {
namespace {

// Turns pictures into byte vectors in two ways. For a PNG, cairo hands over the stream piece by
// piece, and each piece is appended to the vector passed along as the closure. For icon data, each
// requested size is painted afresh with smooth edges, and its pixels are converted to straight
// alpha and appended as words behind their width and height.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<std::vector<std::uint8_t>*>(closure);
  bytes->insert(bytes->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

// Shifting writes the low byte first whatever the host's byte order: 0x80FF0000 becomes 00 00 FF
// 80.
void AppendWord(std::vector<std::uint8_t>& bytes, std::uint32_t word) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(std::uint8_t(word >> shift));
}

// Cairo keeps colours premultiplied by alpha; the property wants them straight.
std::uint32_t Unpremultiplied(std::uint32_t pixel) {
  const std::uint32_t alpha = pixel >> 24;
  if (alpha == 0) return 0;
  if (alpha == 255) return pixel;
  std::uint32_t result = alpha << 24;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t channel = (pixel >> shift) & 0xFF;
    // Half of alpha is added to round to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128
    // = 128. The cap keeps an oversized channel from spilling into its neighbour.
    result |= std::min<std::uint32_t>(255, (channel * 255 + alpha / 2) / alpha) << shift;
  }
  return result;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(cairo_surface_t* picture) {
  std::vector<std::uint8_t> bytes;
  const cairo_status_t status = cairo_surface_write_to_png_stream(picture, AppendBytes, &bytes);
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(std::string("cannot encode a PNG: ") + cairo_status_to_string(status));
  return bytes;
}

std::vector<std::uint8_t> NetWmIconData(std::span<const int> sizes) {
  std::vector<std::uint8_t> bytes;
  for (int size : sizes) {
    SurfaceHandle icon = PaintIcon(size, IconEdge::Smooth);
    // Cairo may hold back drawing until a flush, so this must precede reading the pixels directly.
    cairo_surface_flush(icon.get());
    AppendWord(bytes, std::uint32_t(size));
    AppendWord(bytes, std::uint32_t(size));
    const unsigned char* rows = cairo_image_surface_get_data(icon.get());
    const int stride = cairo_image_surface_get_stride(icon.get());
    for (int y = 0; y < size; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(rows + std::ptrdiff_t(y) * stride);
      for (int x = 0; x < size; ++x) AppendWord(bytes, Unpremultiplied(row[x]));
    }
  }
  return bytes;
}

}  // namespace artwork
