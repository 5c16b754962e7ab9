// TJPEGImage: a JFIF picture decoded where it is drawn; what is learnt about
// its data is shared by its copies.
#include "ui/pictures/JPEGImage.h"

#include "ui/Canvas.h"
#include "ui/graphics/Painter.h"
#include "ui/graphics/ScaledSurface.h"
#include "ui/graphics/Surface.h"
#include "ui/jpeg/JpegDecoder.h"

namespace ui {

struct TJPEGImage::Decoded {
  bool checked = false;  // the whole data has been read through
  std::string error;     // why it does not decode; empty when it does
  std::unique_ptr<graphics::Surface> bitmap;  // only once asked for
  // Scaled for a scale no artwork was made for; only once drawn there.
  std::unique_ptr<graphics::Surface> scaled;
};

TJPEGImage::TJPEGImage() : decoded_(std::make_shared<Decoded>()) {}

TJPEGImage::TJPEGImage(std::shared_ptr<const void> owner, std::span<const std::uint8_t> bytes)
    : owner_(std::move(owner)), bytes_(bytes), decoded_(std::make_shared<Decoded>()) {}

TJPEGImage::TJPEGImage(std::shared_ptr<const std::vector<std::uint8_t>> data)
    : TJPEGImage(data, data ? std::span<const std::uint8_t>(*data) : std::span<const std::uint8_t>()) {}

std::unique_ptr<TJPEGImage> TJPEGImage::FromBytes(std::span<const std::uint8_t> bytes) {
  return std::make_unique<TJPEGImage>(
      std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end()));
}

std::unique_ptr<TJPEGImage> TJPEGImage::FromLastingBytes(std::span<const std::uint8_t> bytes,
                                                         std::optional<TSize> headerSize) {
  auto picture = std::unique_ptr<TJPEGImage>(new TJPEGImage(nullptr, bytes));
  if (headerSize) picture->size_ = std::pair(headerSize->cx, headerSize->cy);
  return picture;
}

bool TJPEGImage::Checked() const {
  Decoded& decoded = *decoded_;
  if (!decoded.checked) {
    // A decoder that can only decode the whole picture checks it by decoding
    // it: that decode is the bitmap the picture keeps, not one thrown away.
    if (!DecodesPartsAlone()) return Bitmap() != nullptr;
    decoded.error = DecodeJpegInto(bytes_, PixelDestination{}, /*check=*/true);
    decoded.checked = true;
  }
  return decoded.error.empty();
}

const graphics::Surface* TJPEGImage::Bitmap() const {
  Decoded& decoded = *decoded_;
  if (!decoded.bitmap && (!decoded.checked || decoded.error.empty())) {
    DecodedJpeg result = DecodeJpeg(bytes_);
    decoded.bitmap = std::move(result.bitmap);
    decoded.error = std::move(result.error);
    decoded.checked = true;
  }
  return decoded.bitmap.get();
}

const std::string& TJPEGImage::DecodeError() const {
  Checked();
  return decoded_->error;
}

const std::pair<int, int>& TJPEGImage::HeaderSize() const {
  if (!size_) {
    const std::optional<TSize> size = bytes_.empty() ? std::nullopt : ReadJpegSize(bytes_);
    size_ = size ? std::pair(size->cx, size->cy) : std::pair(0, 0);
  }
  return *size_;
}

int TJPEGImage::Width() const { return HeaderSize().first; }

int TJPEGImage::Height() const { return HeaderSize().second; }

void TJPEGImage::Draw(TCanvas& canvas, int x, int y) const {
  const ScaleFactor scale = canvas.Scale();
  if (scale == ScaleFactor()) return DrawAtNaturalSize(canvas, x, y);
  if (scale == ScaleFactor::Whole(2) && doubleSize_) return doubleSize_->DrawAtNaturalSize(canvas, x, y);
  graphics::Painter* painter = canvas.Painter();
  if (!painter) return;
  // No artwork of this size: the largest there is, brought to the size once
  // and kept (made smaller from the double-size artwork for 1.25 to 1.75,
  // so the picture is as sharp as the screen).
  const TJPEGImage& source = doubleSize_ ? *doubleSize_ : *this;
  const TSize size{scale.Apply(Width()), scale.Apply(Height())};
  Decoded& decoded = *source.decoded_;
  if (!decoded.scaled || decoded.scaled->Size() != size) {
    const graphics::Surface* bitmap = source.Bitmap();
    if (!bitmap) return;
    decoded.scaled = graphics::ScaledCopy(*bitmap, size);
  }
  painter->DrawSurface({x, y}, *decoded.scaled);
}

void TJPEGImage::DrawAtNaturalSize(TCanvas& canvas, int x, int y) const {
  graphics::Painter* painter = canvas.Painter();
  if (!painter) return;
  Decoded& decoded = *decoded_;
  if (decoded.checked && !decoded.error.empty()) return;
  if (decoded.bitmap || !DecodesPartsAlone()) {
    if (const graphics::Surface* bitmap = Bitmap()) painter->DrawSurface({x, y}, *bitmap);
    return;
  }
  const TPoint origin = painter->Origin();
  const TPoint corner{x + origin.X, y + origin.Y};
  graphics::Surface& target = painter->Target();
  const TSize targetSize = target.Size();
  const TRect writable = IntersectRect(painter->SurfaceClip(), Bounds(0, 0, targetSize.cx, targetSize.cy));
  const TRect shown = IntersectRect(Bounds(corner.X, corner.Y, Width(), Height()), writable);
  if (IsRectEmpty(shown)) return;

  PixelDestination to;
  to.area = Bounds(shown.Left - corner.X, shown.Top - corner.Y, shown.Width(), shown.Height());
  to.stride = target.Stride();
  to.pixels = target.Pixels() + static_cast<std::ptrdiff_t>(shown.Top) * to.stride + shown.Left;
  // The first drawing reads the whole data before it writes a pixel: a
  // picture that turns out corrupt halfway leaves the surface as it was.
  const bool check = !decoded.checked;
  std::string error = DecodeJpegInto(bytes_, to, check);
  decoded.checked = true;
  decoded.error = std::move(error);
  if (decoded.error.empty()) target.PixelsChanged();
}

// The copy shares the compressed data and what is known of it: neither ever changes.
std::unique_ptr<TGraphic> TJPEGImage::Clone() const {
  auto copy = std::unique_ptr<TJPEGImage>(new TJPEGImage(owner_, bytes_));
  copy->decoded_ = decoded_;
  copy->size_ = size_;
  copy->doubleSize_ = doubleSize_;
  return copy;
}

}  // namespace ui
