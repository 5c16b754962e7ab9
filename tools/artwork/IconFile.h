// A Windows icon file (.ico) of palette images: each image is a bitmap with
// its own palette followed by the one-bit AND mask that makes its
// transparent pixels.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace artwork {

class IconFile {
 public:
  // Adds `picture` (square ARGB32, every pixel fully opaque or fully
  // transparent) reduced to 4 or 8 bits per pixel: 16 or 256 colours.
  void AddImage(cairo_surface_t* picture, int bitsPerPixel);

  // The whole file: directory, then the images in the order added.
  std::vector<std::uint8_t> Bytes() const;

 private:
  struct Image {
    int size;
    int bitsPerPixel;
    std::vector<std::uint8_t> bitmap;  // header, palette, colour rows, mask rows
  };
  std::vector<Image> images_;
};

}  // namespace artwork
