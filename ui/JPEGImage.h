// TJPEGImage: a baseline JFIF picture.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "ui/Graphic.h"

namespace ui {

namespace graphics {
class Surface;
}

// A baseline JFIF picture. Keeps the compressed data (shared between copies)
// and decodes it through libjpeg once, when first drawn; its size comes from
// the headers alone, so sizing a control to it decodes nothing. A corrupt,
// truncated or oversized picture never ends the program: it draws nothing and
// DecodeError() says why; its size is 0 x 0 unless its headers read well.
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
  const std::pair<int, int>& HeaderSize() const;

  std::shared_ptr<const std::vector<std::uint8_t>> data_;
  mutable std::shared_ptr<const Decoded> decoded_;
  mutable std::optional<std::pair<int, int>> size_;  // width, height from the headers
};

}  // namespace ui
