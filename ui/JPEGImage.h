// TJPEGImage: a baseline JFIF picture.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ui/Graphic.h"

namespace ui {

namespace graphics {
class Surface;
}

// A baseline JFIF picture. Keeps the compressed data (shared between copies)
// and decodes it through libjpeg once, when first needed. A corrupt,
// truncated or oversized picture never ends the program: it has size 0 x 0,
// draws nothing, and DecodeError() says why.
class TJPEGImage final : public TGraphic {
 public:
  TJPEGImage() = default;
  explicit TJPEGImage(std::shared_ptr<const std::vector<std::uint8_t>> data);
  static std::unique_ptr<TJPEGImage> FromBytes(std::span<const std::uint8_t> bytes);

  int Width() const override;
  int Height() const override;
  void Draw(TCanvas& canvas, int x, int y) const override;
  std::unique_ptr<TGraphic> Clone() const override;

  const std::shared_ptr<const std::vector<std::uint8_t>>& Data() const { return data_; }
  const std::string& DecodeError() const;
  // The decoded pixels (opaque), or null when the data does not decode.
  const graphics::Surface* Bitmap() const;

 private:
  struct Decoded;
  const Decoded& Decode() const;

  std::shared_ptr<const std::vector<std::uint8_t>> data_;
  mutable std::shared_ptr<const Decoded> decoded_;
};

}  // namespace ui
