// TIcon: reads the images of an icon file (.ico), checking every field against
// the file's bounds, and draws the largest one.
#include "ui/pictures/Icon.h"

#include <cstring>
#include <optional>

#include "ui/Canvas.h"
#include "ui/graphics/Surface.h"

namespace ui {

namespace {

// The icon format cannot describe images beyond 256 pixels a side; the image
// count is capped so that a directory repeating one entry cannot pile up memory.
constexpr int kMaxIconSide = 256;
constexpr int kMaxIconImages = 64;
constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::size_t kInfoHeaderSize = 40;

// Little-endian fields of a byte range; every read is checked by the caller with Has().
class Bytes {
 public:
  // Only views the bytes: the buffer must outlive this reader.
  explicit Bytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  // Compares `count` with what is left after `offset` instead of adding the two, so huge values
  // from a file cannot wrap around. In 100 bytes, offset 90 with count 10 passes and with count 11
  // fails.
  bool Has(std::uint64_t offset, std::uint64_t count) const {
    return offset <= bytes_.size() && count <= bytes_.size() - offset;
  }
  std::uint8_t U8(std::size_t at) const { return bytes_[at]; }
  std::uint16_t U16(std::size_t at) const {
    return std::uint16_t(bytes_[at] | bytes_[at + 1] << 8);
  }
  std::uint32_t U32(std::size_t at) const {
    // Widened before the shift: a 16-bit value promotes to int, where a high half of 0x8000 or
    // more would reach the sign bit.
    return std::uint32_t(U16(at)) | std::uint32_t(U16(at + 2)) << 16;
  }
  std::int32_t I32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }
  std::span<const std::uint8_t> Sub(std::size_t offset, std::size_t count) const {
    return bytes_.subspan(offset, count);
  }

 private:
  std::span<const std::uint8_t> bytes_;
};

std::uint32_t Argb(std::uint32_t alpha, std::uint32_t red, std::uint32_t green,
                   std::uint32_t blue) {
  return alpha << 24 | red << 16 | green << 8 | blue;
}

bool IsPng(const Bytes& image) {
  static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (!image.Has(0, sizeof kSignature)) return false;
  return std::memcmp(image.Sub(0, sizeof kSignature).data(), kSignature, sizeof kSignature) == 0;
}

// One BMP-in-ICO image: info header, palette, colour bits bottom-up, then the
// 1-bit transparency (AND) mask. Returns the reason when it cannot be read.
std::optional<std::string> ReadBitmap(const Bytes& image, TIcon::Image& out) {
  // Tested before any header field, so that a PNG is reported as such and not as a bitmap with a
  // wrong header size.
  if (IsPng(image)) return "PNG-compressed images are not supported";
  if (!image.Has(0, kInfoHeaderSize)) return "the bitmap header is cut short";
  const std::uint32_t headerSize = image.U32(0);
  const std::int32_t width = image.I32(4);
  const std::int32_t doubledHeight = image.I32(8);  // colour bits and mask, one above the other
  const int bitsPerPixel = image.U16(14);
  const std::uint32_t compression = image.U32(16);
  const std::uint32_t colorsUsed = image.U32(32);
  if (headerSize < kInfoHeaderSize || !image.Has(0, headerSize))
    return "the bitmap header size is wrong";
  // Also turns away negative heights. The sizes let through here keep the products below small.
  if (width < 1 || width > kMaxIconSide || doubledHeight < 2 || doubledHeight / 2 > kMaxIconSide)
    return "the size " + std::to_string(width) + " x " + std::to_string(doubledHeight / 2) +
           " is not an icon size";
  const int height = doubledHeight / 2;
  if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 24 &&
      bitsPerPixel != 32)
    return std::to_string(bitsPerPixel) + " bits per pixel are not supported";
  if (compression != 0) return "compressed bitmaps are not supported";

  // At 4 bits a palette holds at most 16 colours. 24- and 32-bit images may carry one too, which
  // is only stepped over to find the colour bits.
  const std::uint64_t paletteLimit = bitsPerPixel <= 8 ? 1u << bitsPerPixel : 256;
  if (colorsUsed > paletteLimit) return "the palette is too large";
  // A count of zero means a full palette up to 8 bits per pixel, and no palette above that.
  const std::uint64_t paletteSize =
      bitsPerPixel <= 8 && colorsUsed == 0 ? paletteLimit : colorsUsed;
  // Rows are padded to whole 4-byte units: 17 pixels at 4 bits are 68 bits, so 12 bytes. The mask
  // row for the same width takes 4.
  const std::uint64_t colorStride = (std::uint64_t(width) * bitsPerPixel + 31) / 32 * 4;
  const std::uint64_t maskStride = (std::uint64_t(width) + 31) / 32 * 4;
  const std::uint64_t paletteOffset = headerSize;
  const std::uint64_t colorOffset = paletteOffset + 4 * paletteSize;
  const std::uint64_t maskOffset = colorOffset + colorStride * height;
  // Covers the palette as well, which lies before the colour bits: if it is cut short,
  // `colorOffset` is already past the end.
  if (!image.Has(colorOffset, colorStride * height)) return "the colour bits are cut short";
  // 32-bit images carry their own alpha; some writers leave their mask out.
  const bool hasMask = image.Has(maskOffset, maskStride * height);
  if (!hasMask && bitsPerPixel != 32) return "the transparency mask is cut short";

  // `out` is first touched here, after the last check that can fail, so a rejected image leaves it
  // as it was.
  out.width = width;
  out.height = height;
  out.bitsPerPixel = bitsPerPixel;
  out.argb.assign(std::size_t(width) * height, 0);
  bool anyAlpha = false;
  for (int y = 0; y < height; ++y) {
    // Stored bottom-up: in an image 32 high, y = 0 reads stored row 31.
    const std::uint64_t row = colorOffset + colorStride * (height - 1 - y);
    for (int x = 0; x < width; ++x) {
      // Opaque black stays for an index beyond the palette.
      std::uint32_t pixel = Argb(255, 0, 0, 0);
      if (bitsPerPixel <= 8) {
        const std::uint64_t bit = std::uint64_t(x) * bitsPerPixel;
        // The leftmost pixel sits in the highest bits of its byte. At 4 bits, x = 0 shifts by 4
        // and x = 1 by 0, both from byte 0.
        const int shift = 8 - bitsPerPixel - int(bit % 8);
        const std::uint32_t index = (image.U8(row + bit / 8) >> shift) & ((1u << bitsPerPixel) - 1);
        if (index < paletteSize) {
          const std::size_t entry = paletteOffset + 4 * index;  // blue, green, red, unused
          pixel = Argb(255, image.U8(entry + 2), image.U8(entry + 1), image.U8(entry));
        }
      } else {
        const std::size_t at = row + std::uint64_t(x) * (bitsPerPixel / 8);
        const std::uint32_t alpha = bitsPerPixel == 32 ? image.U8(at + 3) : 255;
        // One nonzero alpha in a 32-bit image is enough to trust its alpha and ignore the mask; if
        // all are zero, the mask decides.
        anyAlpha |= bitsPerPixel == 32 && alpha != 0;
        pixel = Argb(alpha, image.U8(at + 2), image.U8(at + 1), image.U8(at));
      }
      out.argb[std::size_t(y) * width + x] = pixel;
    }
  }

  // The mask rules where the colour bits carry no alpha of their own.
  if (hasMask && !anyAlpha) {
    for (int y = 0; y < height; ++y) {
      const std::uint64_t row = maskOffset + maskStride * (height - 1 - y);
      for (int x = 0; x < width; ++x) {
        // One bit per pixel, highest first: x = 10 is bit 5 of byte 1.
        const bool transparent = (image.U8(row + x / 8) >> (7 - x % 8)) & 1;
        std::uint32_t& pixel = out.argb[std::size_t(y) * width + x];
        // Opaque pixels get their alpha set to 255 here, since a 32-bit image that reaches this
        // point has zero in all of them.
        pixel = transparent ? 0 : pixel | 0xFF000000u;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

// Checks the header and the whole directory, then reads the images one by one. A bad image costs
// only itself: its reason goes to `skipped_` and the loop goes on. The call fails when the header
// or directory is bad or when no image could be read; `error` is written only then.
std::unique_ptr<TIcon> TIcon::FromBytes(std::span<const std::uint8_t> bytes, std::string* error) {
  auto fail = [&](std::string reason) -> std::unique_ptr<TIcon> {
    if (error) *error = "The icon cannot be read: " + std::move(reason);
    return nullptr;
  };
  const Bytes file(bytes);
  if (!file.Has(0, kDirectorySize) || file.U16(0) != 0 || file.U16(2) != 1)
    return fail("it is not an icon file");
  const int count = file.U16(4);
  if (count == 0) return fail("it holds no image");
  // Checked once for all entries, so the loop reads their fields without further tests.
  if (!file.Has(kDirectorySize, std::uint64_t(count) * kEntrySize))
    return fail("its directory is cut short");

  auto icon = std::make_unique<TIcon>();
  for (int i = 0; i < count; ++i) {
    const std::string name = "image " + std::to_string(i + 1);
    // The cap counts entries, readable or not: with 70 of them, the first 64 are tried and one
    // line reports "images from 65 on".
    if (i == kMaxIconImages) {
      icon->skipped_.push_back("images from " + std::to_string(i + 1) + " on: more than " +
                               std::to_string(kMaxIconImages) + " images");
      break;
    }
    // Only the data's size and offset are taken from the entry; dimensions and depth come from the
    // bitmap's own header.
    const std::size_t entry = kDirectorySize + std::size_t(i) * kEntrySize;
    const std::uint32_t size = file.U32(entry + 8);
    const std::uint32_t offset = file.U32(entry + 12);
    if (!file.Has(offset, size)) {
      icon->skipped_.push_back(name + ": its data lies outside the file");
      continue;
    }
    Image image;
    // The reader gets just this image's bytes, so its offsets count from the image's start and its
    // bounds checks stop at the image's end.
    if (auto reason = ReadBitmap(Bytes(file.Sub(offset, size)), image)) {
      icon->skipped_.push_back(name + ": " + *reason);
      continue;
    }
    icon->images_.push_back(std::move(image));
  }
  if (icon->images_.empty()) {
    std::string reasons;
    for (const std::string& reason : icon->skipped_)
      reasons += (reasons.empty() ? "" : "; ") + reason;
    return fail(reasons);
  }
  return icon;
}

// Compares by area alone; between equals the earlier in the file wins. Null when there are no
// images. The pointer leads into `images_` and lasts only as long as that vector is unchanged.
const TIcon::Image* TIcon::Largest() const {
  const Image* largest = nullptr;
  for (const Image& image : images_) {
    if (!largest || image.width * image.height > largest->width * largest->height) largest = &image;
  }
  return largest;
}

int TIcon::Width() const {
  const Image* largest = Largest();
  return largest ? largest->width : 0;
}

int TIcon::Height() const {
  const Image* largest = Largest();
  return largest ? largest->height : 0;
}

// Builds a temporary surface from the largest image on each call, converting its straight alpha to
// the premultiplied form the surface holds. Without a painter or an image it draws nothing.
void TIcon::Draw(TCanvas& canvas, int x, int y) const {
  graphics::Painter* painter = canvas.Painter();
  const Image* image = Largest();
  if (!painter || !image) return;
  std::unique_ptr<graphics::Surface> surface = graphics::CreateSurface(
      {image->width, image->height}, graphics::PixelFormat::PremultipliedAlpha);
  std::uint32_t* data = surface->Pixels();
  const int stride = surface->Stride();
  for (int row = 0; row < image->height; ++row) {
    // The stride counts pixels, not bytes, as `data` points to 32-bit values.
    std::uint32_t* out = data + std::ptrdiff_t(row) * stride;
    for (int column = 0; column < image->width; ++column) {
      const std::uint32_t pixel = image->argb[std::size_t(row) * image->width + column];
      const std::uint32_t alpha = pixel >> 24;
      auto scale = [&](int shift) {
        // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 25855 / 255 = 101, where
        // plain division would give 100.
        return ((pixel >> shift & 0xFF) * alpha + 127) / 255 << shift;
      };
      out[column] = alpha << 24 | scale(16) | scale(8) | scale(0);
    }
  }
  // The pixels were written through a raw pointer, so the surface is told before it is drawn.
  surface->PixelsChanged();
  painter->DrawSurface({x, y}, *surface);
}

// Copies the decoded images and the skip reasons, so nothing is parsed again.
std::unique_ptr<TGraphic> TIcon::Clone() const { return std::make_unique<TIcon>(*this); }

}  // namespace ui
