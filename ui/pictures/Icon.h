// TIcon: the images of an icon file.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ui/base/IconImage.h"
#include "ui/pictures/Graphic.h"

namespace ui {

// A Windows icon file (.ico) with several images; 1, 4, 8, 24 and 32 bits per pixel.
class TIcon final : public TGraphic {
 public:
  using Image = IconImage;
  // Null when the file holds no readable image; `error`, when given, then says
  // why. Images that cannot be read (PNG-compressed ones among them) are left
  // out, each with its reason in Skipped().
  static std::unique_ptr<TIcon> FromBytes(std::span<const std::uint8_t> bytes,
                                          std::string* error = nullptr);

  const std::vector<Image>& Images() const { return images_; }
  const std::vector<std::string>& Skipped() const { return skipped_; }
  int Width() const override;   // of the largest image
  int Height() const override;
  void Draw(TCanvas& canvas, int x, int y) const override;  // the largest image
  std::unique_ptr<TGraphic> Clone() const override;

 private:
  const Image* Largest() const;

  std::vector<Image> images_;
  std::vector<std::string> skipped_;
};

}  // namespace ui
