// TJPEGImage: a baseline JFIF picture.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "ui/base/Types.h"
#include "ui/pictures/Graphic.h"

namespace ui {

namespace graphics {
class Surface;
}

// A baseline JFIF picture. Keeps the compressed data (shared between copies)
// and decodes it through libjpeg when drawn, straight into the canvas's
// surface and only the part the clip leaves: the picture holds no pixels of
// its own. (A system decoder that can only decode the whole picture decodes
// it once, into a bitmap the picture keeps.) Its size comes from the headers
// alone, so sizing a control to it decodes nothing. A corrupt, truncated or
// oversized picture never ends the program: it draws nothing and
// DecodeError() says why; its size is 0 x 0 unless its headers read well.
class TJPEGImage final : public TGraphic {
 public:
  TJPEGImage();
  explicit TJPEGImage(std::shared_ptr<const std::vector<std::uint8_t>> data);
  // A copy of `bytes`.
  static std::unique_ptr<TJPEGImage> FromBytes(std::span<const std::uint8_t> bytes);
  // Borrows `bytes`, which must outlive every picture made from them (the
  // program's own resources do), and reads none of them before it is drawn
  // or its size is asked: an embedded picture stays on the medium until then.
  // `headerSize`, when given, is the size the headers hold (the build notes
  // it beside each embedded picture), so that asking the size reads nothing.
  static std::unique_ptr<TJPEGImage> FromLastingBytes(std::span<const std::uint8_t> bytes,
                                                      std::optional<TSize> headerSize = std::nullopt);

  // The picture's size at scale 1.
  int Width() const override;
  int Height() const override;
  // At the canvas's scale: as it is at scale 1; from the picture at twice
  // the pixels at scale 2, and scaled from it at every other scale, when it
  // has one.
  void Draw(TCanvas& canvas, int x, int y) const override;
  std::unique_ptr<TGraphic> Clone() const override;

  std::span<const std::uint8_t> Data() const { return bytes_; }
  // The same picture drawn at twice the pixels, for dense screens; copies share it.
  void SetDoubleSize(std::unique_ptr<TJPEGImage> picture) { doubleSize_ = std::move(picture); }
  const std::string& DecodeError() const;
  // The whole picture decoded into a bitmap of its own (opaque), made on the
  // first call and kept; null when the data does not decode.
  const graphics::Surface* Bitmap() const;

 private:
  struct Decoded;
  TJPEGImage(std::shared_ptr<const void> owner, std::span<const std::uint8_t> bytes);
  void DrawAtNaturalSize(TCanvas& canvas, int x, int y) const;
  // Reads the whole data once; false, with the reason kept, when it does not decode.
  bool Checked() const;
  const std::pair<int, int>& HeaderSize() const;

  std::shared_ptr<const void> owner_;  // keeps bytes_ alive; null for lasting bytes
  std::span<const std::uint8_t> bytes_;
  std::shared_ptr<Decoded> decoded_;   // shared with copies: the data never changes
  mutable std::optional<std::pair<int, int>> size_;  // width, height from the headers
  std::shared_ptr<const TJPEGImage> doubleSize_;
};

}  // namespace ui
