// TJPEGImage: a JFIF picture decoded once, on first use, and shared by its copies.
#include "ui/Graphics.h"

#include <cairo.h>

#include "ui/Canvas.h"
#include "ui/JpegDecoder.h"

namespace ui {

struct TJPEGImage::Decoded {
  SurfaceHandle bitmap;
  std::string error;
};

TJPEGImage::TJPEGImage(std::shared_ptr<const std::vector<std::uint8_t>> data)
    : data_(std::move(data)) {}

std::unique_ptr<TJPEGImage> TJPEGImage::FromBytes(std::span<const std::uint8_t> bytes) {
  return std::make_unique<TJPEGImage>(
      std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end()));
}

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

cairo_surface_t* TJPEGImage::Bitmap() const { return Decode().bitmap.get(); }

const std::string& TJPEGImage::DecodeError() const { return Decode().error; }

int TJPEGImage::Width() const {
  cairo_surface_t* bitmap = Bitmap();
  return bitmap ? cairo_image_surface_get_width(bitmap) : 0;
}

int TJPEGImage::Height() const {
  cairo_surface_t* bitmap = Bitmap();
  return bitmap ? cairo_image_surface_get_height(bitmap) : 0;
}

void TJPEGImage::Draw(TCanvas& canvas, int x, int y) const {
  cairo_t* cr = canvas.Context();
  cairo_surface_t* bitmap = Bitmap();
  if (!cr || !bitmap) return;
  cairo_save(cr);
  cairo_set_source_surface(cr, bitmap, x, y);
  cairo_rectangle(cr, x, y, cairo_image_surface_get_width(bitmap),
                  cairo_image_surface_get_height(bitmap));
  cairo_fill(cr);
  cairo_restore(cr);
}

// The copy shares the compressed data and, once decoded, the bitmap: neither ever changes.
std::unique_ptr<TGraphic> TJPEGImage::Clone() const {
  auto copy = std::make_unique<TJPEGImage>(data_);
  copy->decoded_ = decoded_;
  return copy;
}

}  // namespace ui
