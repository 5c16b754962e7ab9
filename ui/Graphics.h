// Pictures: TGraphic and its kinds (JFIF pictures, icons), TPicture that holds one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace ui {

namespace graphics {
class Surface;
}

class TCanvas;

class TGraphic {
 public:
  virtual ~TGraphic() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  bool Empty() const { return Width() == 0 || Height() == 0; }
  // Draws at natural size with the top-left corner at (x, y) of `canvas`.
  virtual void Draw(TCanvas& canvas, int x, int y) const = 0;
  virtual std::unique_ptr<TGraphic> Clone() const = 0;
};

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

// A Windows icon file (.ico) with several images; 1, 4, 8, 24 and 32 bits per pixel.
class TIcon final : public TGraphic {
 public:
  struct Image {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    std::vector<std::uint32_t> argb;  // 0xAARRGGBB, not premultiplied, row by row from the top
  };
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

// Holds at most one graphic. Assigning copies it; a JFIF picture's compressed
// data is shared, not duplicated.
class TPicture {
 public:
  TGraphic* Graphic() const { return graphic_.get(); }
  void SetGraphic(std::unique_ptr<TGraphic> graphic);
  void Assign(const TPicture& other);
  int Width() const { return graphic_ ? graphic_->Width() : 0; }
  int Height() const { return graphic_ ? graphic_->Height() : 0; }

  std::function<void()> OnChange;

 private:
  std::unique_ptr<TGraphic> graphic_;
};

}  // namespace ui
