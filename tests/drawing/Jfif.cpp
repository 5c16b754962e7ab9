// Baseline JFIF pictures made by libjpeg's own compressor, for the tests.
#include "tests/drawing/Jfif.h"

#include <cstdio>
#include <jpeglib.h>

#include <cstdlib>

namespace drawing_test {

std::vector<std::uint8_t> MakeJfif(int width, int height, bool grey) {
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
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(std::size_t(width) * 3);
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < width; ++x) {
      if (grey) {
        row[x] = static_cast<unsigned char>(x * 255 / (width - 1));
        continue;
      }
      const ui::TColor c = kQuadrants[(y >= height / 2) * 2 + (x >= width / 2)];
      row[x * 3] = static_cast<unsigned char>(ui::GetRValue(c));
      row[x * 3 + 1] = static_cast<unsigned char>(ui::GetGValue(c));
      row[x * 3 + 2] = static_cast<unsigned char>(ui::GetBValue(c));
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<std::uint8_t> bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}

}  // namespace drawing_test
