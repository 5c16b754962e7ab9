// libjpeg compression into memory; libjpeg's errors jump back here through
// the trap, so no object with a destructor is created between the jump's
// setting and its use.
#include "JpegWriter.h"

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "ui/JpegErrorTrap.h"

namespace artwork {
namespace {

// One row of the picture as packed 8-bit RGB. Cairo stores each pixel as a
// native-endian 32-bit word with alpha on top; the picture is opaque, so no
// un-premultiplying is needed.
void PackRow(const unsigned char* source, int width, unsigned char* rgb) {
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(source);
  for (int x = 0; x < width; ++x) {
    rgb[3 * x] = static_cast<unsigned char>(pixels[x] >> 16);
    rgb[3 * x + 1] = static_cast<unsigned char>(pixels[x] >> 8);
    rgb[3 * x + 2] = static_cast<unsigned char>(pixels[x]);
  }
}

}  // namespace

std::vector<unsigned char> EncodeJpeg(cairo_surface_t* picture) {
  cairo_surface_flush(picture);
  const int width = cairo_image_surface_get_width(picture);
  const int height = cairo_image_surface_get_height(picture);
  const int stride = cairo_image_surface_get_stride(picture);
  const unsigned char* pixels = cairo_image_surface_get_data(picture);
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);

  jpeg_compress_struct info{};
  ui::JpegErrorTrap trap{};
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  info.err = ui::ArmJpegErrorTrap(trap, ui::JpegWarnings::Tolerate);
  if (setjmp(trap.escape)) {
    jpeg_destroy_compress(&info);
    std::free(buffer);
    throw std::runtime_error(std::string("JPEG encoding failed: ") + trap.message);
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, kJpegQuality, TRUE);
  // Full-resolution colour: the thin accent lines would smear at half.
  info.comp_info[0].h_samp_factor = 1;
  info.comp_info[0].v_samp_factor = 1;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    PackRow(pixels + static_cast<std::ptrdiff_t>(info.next_scanline) * stride, width, row.data());
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<unsigned char> bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}

}  // namespace artwork
