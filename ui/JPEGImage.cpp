// TJPEGImage: a JFIF picture decoded once, on first use, and shared by its copies.
#include "ui/JPEGImage.h"

#include "ui/Canvas.h"
#include "ui/JpegDecoder.h"
#include "ui/graphics/Surface.h"

namespace ui {

// Fills two caches independently on first need: Width and Height read only the headers into size_,
// while Draw, Bitmap and DecodeError go through Decode into decoded_. Failures are cached too, so
// bad data is not read again at each call.
struct TJPEGImage::Decoded {
  std::unique_ptr<graphics::Surface> bitmap;
  std::string error;
};

TJPEGImage::TJPEGImage(std::shared_ptr<const std::vector<std::uint8_t>> data)
    : data_(std::move(data)) {}

std::unique_ptr<TJPEGImage> TJPEGImage::FromBytes(std::span<const std::uint8_t> bytes) {
  return std::make_unique<TJPEGImage>(
      std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end()));
}

// Stores the result in decoded_ only once complete: if decoding throws, the pointer stays null and
// the next call starts over.
const TJPEGImage::Decoded& TJPEGImage::Decode() const {
  if (!decoded_) {
    auto decoded = std::make_shared<Decoded>();
    if (data_) {
      DecodedJpeg result = DecodeJpeg(*data_);
      decoded->bitmap = std::move(result.bitmap);
      decoded->error = std::move(result.error);
    } else {
      decoded->error = "The picture has no data";
    }
    decoded_ = std::move(decoded);
  }
  return *decoded_;
}

const graphics::Surface* TJPEGImage::Bitmap() const { return Decode().bitmap.get(); }

const std::string& TJPEGImage::DecodeError() const { return Decode().error; }

const std::pair<int, int>& TJPEGImage::HeaderSize() const {
  if (!size_) {
    const std::optional<TSize> size = data_ ? ReadJpegSize(*data_) : std::nullopt;
    // Missing data and unreadable headers both become 0 x 0, and size_ then holds a value, so the
    // headers are not tried again.
    size_ = size ? std::pair(size->cx, size->cy) : std::pair(0, 0);
  }
  return *size_;
}

int TJPEGImage::Width() const { return HeaderSize().first; }

int TJPEGImage::Height() const { return HeaderSize().second; }

void TJPEGImage::Draw(TCanvas& canvas, int x, int y) const {
  graphics::Painter* painter = canvas.Painter();
  const graphics::Surface* bitmap = Bitmap();
  if (!painter || !bitmap) return;
  painter->DrawSurface({x, y}, *bitmap);
}

// The copy shares the compressed data and, once decoded, the bitmap: neither ever changes.
std::unique_ptr<TGraphic> TJPEGImage::Clone() const {
  auto copy = std::make_unique<TJPEGImage>(data_);
  // A copy made before the first decode takes a null pointer here and later decodes for itself;
  // only the compressed data is shared then.
  copy->decoded_ = decoded_;
  copy->size_ = size_;
  return copy;
}

}  // namespace ui
