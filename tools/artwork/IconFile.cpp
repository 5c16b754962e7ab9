// Icon file layout: a 6-byte directory header, a 16-byte entry per image, then
// each image as a BITMAPINFOHEADER whose height counts the colour rows and the
// mask rows together, its palette, the colour rows and the mask rows, all
// bottom-up and padded to 32 bits. Numbers are little-endian.
#include "IconFile.h"

#include <stdexcept>
#include <string>

#include "MedianCut.h"

namespace artwork {
namespace {

// Builds an icon file in memory in two stages. Adding an image checks the picture, reduces its
// opaque pixels to a palette and stores a finished bitmap block. Asking for the bytes then writes
// the directory, whose entries need the length of each block to work out the offsets, and appends
// the blocks unchanged in the same order.
constexpr std::size_t kDirectoryHeaderSize = 6;
constexpr std::size_t kDirectoryEntrySize = 16;
constexpr std::uint32_t kBitmapHeaderSize = 40;

void Put16(std::vector<std::uint8_t>& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// Rounds a row up to whole 32-bit words: 20 pixels at 4 bits are 80 bits, so (80 + 31) / 32 * 4 =
// 12 bytes.
std::size_t PaddedRowBytes(int width, int bitsPerPixel) {
  return static_cast<std::size_t>((width * bitsPerPixel + 31) / 32 * 4);
}

// Both vectors are indexed by y * size + x.
struct Pixels {
  std::vector<Colour> colours;  // row-major from the top
  std::vector<bool> transparent;
};

// Refuses partial alpha, which a one-bit mask cannot express. For the opaque pixels that remain,
// premultiplied and straight colours are the same, so the channels are taken as they stand.
Pixels ReadPixels(cairo_surface_t* picture, int size) {
  cairo_surface_flush(picture);
  const unsigned char* data = cairo_image_surface_get_data(picture);
  const int stride = cairo_image_surface_get_stride(picture);
  Pixels pixels;
  for (int y = 0; y < size; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < size; ++x) {
      const std::uint32_t argb = row[x];
      const unsigned alpha = argb >> 24;
      if (alpha != 0 && alpha != 255) {
        throw std::runtime_error("icon picture has a partly transparent pixel at " +
                                 std::to_string(x) + "," + std::to_string(y));
      }
      pixels.transparent.push_back(alpha == 0);
      pixels.colours.push_back({static_cast<std::uint8_t>(argb >> 16),
                                static_cast<std::uint8_t>(argb >> 8),
                                static_cast<std::uint8_t>(argb)});
    }
  }
  return pixels;
}

}  // namespace

void IconFile::AddImage(cairo_surface_t* picture, int bitsPerPixel) {
  const int size = cairo_image_surface_get_width(picture);
  // The directory holds each dimension in one byte, which limits the size to 255 here.
  if (size != cairo_image_surface_get_height(picture) || size < 1 || size > 255) {
    throw std::runtime_error("icon pictures must be square and at most 255 pixels");
  }
  if (bitsPerPixel != 4 && bitsPerPixel != 8) {
    throw std::runtime_error("icon pictures are written with 4 or 8 bits per pixel");
  }
  const Pixels pixels = ReadPixels(picture, size);

  // Entry 0 stays black: a transparent pixel's colour bits must be zero so
  // that the screen shows through unchanged.
  const std::size_t paletteSize = std::size_t{1} << bitsPerPixel;
  // Transparent pixels are left out so that they neither use up palette entries nor pull the
  // averages.
  std::vector<Colour> opaque;
  for (std::size_t i = 0; i < pixels.colours.size(); ++i) {
    if (!pixels.transparent[i]) opaque.push_back(pixels.colours[i]);
  }
  // With no opaque pixel at all the palette is this black entry alone.
  std::vector<Colour> palette{{0, 0, 0}};
  for (const Colour& colour : MedianCut::Palette(opaque, paletteSize - 1))
    palette.push_back(colour);

  const std::size_t colourRow = PaddedRowBytes(size, bitsPerPixel);
  const std::size_t maskRow = PaddedRowBytes(size, 1);
  Image image{size, bitsPerPixel, {}};
  std::vector<std::uint8_t>& out = image.bitmap;
  Put32(out, kBitmapHeaderSize);
  Put32(out, static_cast<std::uint32_t>(size));
  Put32(out, static_cast<std::uint32_t>(2 * size));
  Put16(out, 1);  // planes
  Put16(out, static_cast<unsigned>(bitsPerPixel));
  Put32(out, 0);  // uncompressed
  // The image size covers colour and mask rows but not header or palette: 32 pixels at 4 bits give
  // (16 + 4) * 32 = 640.
  Put32(out, static_cast<std::uint32_t>((colourRow + maskRow) * static_cast<std::size_t>(size)));
  // These 16 bytes bring the 24 written so far to the 40 the header announces.
  for (int i = 0; i < 4; ++i) Put32(out, 0);  // resolution and colour counts unused
  // A colour count of zero means a full table, so unused entries are filled with black; a shorter
  // table would make readers take pixel data for colours.
  for (std::size_t i = 0; i < paletteSize; ++i) {
    const Colour colour = i < palette.size() ? palette[i] : Colour{0, 0, 0};
    // Palette entries are stored as blue, green, red and a zero byte.
    out.insert(out.end(), {colour[2], colour[1], colour[0], 0});
  }
  const std::size_t pixelsPerByte = static_cast<std::size_t>(8 / bitsPerPixel);
  for (int y = size - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(colourRow, 0);
    for (int x = 0; x < size; ++x) {
      const std::size_t at = static_cast<std::size_t>(y * size + x);
      const std::size_t index =
          pixels.transparent[at] ? 0 : MedianCut::Nearest(palette, pixels.colours[at]);
      const std::size_t slot = static_cast<std::size_t>(x) % pixelsPerByte;
      // The leftmost pixel takes the high bits: at 4 bits, x = 0 shifts by 4 and x = 1 by 0, while
      // at 8 bits the shift is always 0.
      const int shift = 8 - bitsPerPixel * static_cast<int>(slot + 1);
      row[static_cast<std::size_t>(x) / pixelsPerByte] |= static_cast<std::uint8_t>(index << shift);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  for (int y = size - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(maskRow, 0);
    for (int x = 0; x < size; ++x) {
      if (pixels.transparent[static_cast<std::size_t>(y * size + x)]) {
        // A set bit marks a transparent pixel, leftmost in the high bit: x = 10 sets 0x20 in byte
        // 1.
        row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  // Stored only once complete, so an exception earlier on leaves the images already added as they
  // were.
  images_.push_back(std::move(image));
}

std::vector<std::uint8_t> IconFile::Bytes() const {
  std::vector<std::uint8_t> out;
  Put16(out, 0);  // reserved
  Put16(out, 1);  // icon, not cursor
  Put16(out, static_cast<unsigned>(images_.size()));
  // Offsets count from the start of the file; with two images the first block begins at 6 + 2 * 16
  // = 38.
  std::size_t offset = kDirectoryHeaderSize + kDirectoryEntrySize * images_.size();
  for (const Image& image : images_) {
    out.push_back(static_cast<std::uint8_t>(image.size));
    out.push_back(static_cast<std::uint8_t>(image.size));
    out.push_back(image.bitsPerPixel == 4 ? 16 : 0);  // colour count; 0 means 256 or more
    out.push_back(0);
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(image.bitsPerPixel));
    Put32(out, static_cast<std::uint32_t>(image.bitmap.size()));
    Put32(out, static_cast<std::uint32_t>(offset));
    offset += image.bitmap.size();
  }
  // The blocks must follow in the order of the entries, since the offsets were summed that way.
  for (const Image& image : images_)
    out.insert(out.end(), image.bitmap.begin(), image.bitmap.end());
  return out;
}

}  // namespace artwork
