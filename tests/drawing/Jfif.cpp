// Baseline JFIF pictures made by libjpeg's own compressor, for the tests.
#include "tests/drawing/Jfif.h"

#include <cstdio>
#include <jpeglib.h>

#include <cstdlib>

namespace drawing_test {

namespace {

using PixelOf = void (*)(int x, int y, int width, int height, unsigned char* rgb);

// Encodes generated pixels into a JPEG held in memory, asking a callback for each pixel and
// passing libjpeg one row at a time. The public functions differ only in the callback they supply;
// their lambdas capture nothing, so they convert to the plain function pointer and get the
// picture's size as arguments.
std::vector<std::uint8_t> Compress(int width, int height, bool grey, PixelOf pixelOf) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = grey ? 1 : 3;
  info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
  // The defaults depend on the input colour space, so that is set first; they also reset the
  // quality, so that is set afterwards.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  // Three bytes per pixel are enough for both kinds; a grey row fills just the first third.
  std::vector<unsigned char> row(std::size_t(width) * 3);
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < width; ++x) pixelOf(x, y, width, height, &row[grey ? x : x * 3]);
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // libjpeg allocated the buffer and settles its address and size when compression finishes.
  // Destroying the compressor does not release it, hence the copy and the free.
  std::vector<std::uint8_t> bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}

}  // namespace

std::vector<std::uint8_t> MakeJfif(int width, int height, bool grey) {
  if (grey) {
    // The last column reaches exactly 255, as 31 * 255 / 31 does at width 32. The width must be at
    // least 2 because of the divisor.
    return Compress(width, height, true, [](int x, int, int w, int, unsigned char* level) {
      *level = static_cast<unsigned char>(x * 255 / (w - 1));
    });
  }
  return Compress(width, height, false, [](int x, int y, int w, int h, unsigned char* rgb) {
    // The lower half adds 2 and the right half adds 1: in a 64 x 48 picture, (16, 36) gives index
    // 2, blue.
    const ui::TColor c = kQuadrants[(y >= h / 2) * 2 + (x >= w / 2)];
    rgb[0] = static_cast<unsigned char>(ui::GetRValue(c));
    rgb[1] = static_cast<unsigned char>(ui::GetGValue(c));
    rgb[2] = static_cast<unsigned char>(ui::GetBValue(c));
  });
}

std::vector<std::uint8_t> MakeBusyJfif(int width, int height) {
  return Compress(width, height, false, [](int x, int y, int, int, unsigned char* rgb) {
    // The casts keep the low 8 bits, so values wrap: x = 10, y = 0 gives 370, stored as 114.
    rgb[0] = static_cast<unsigned char>(x * 37 + y * 11);
    rgb[1] = static_cast<unsigned char>(x * 5 ^ y * 23);
    rgb[2] = static_cast<unsigned char>((x * y) * 3 + x);
  });
}

}  // namespace drawing_test
