// libjpeg compression into memory. libjpeg's errors jump back through the
// trap, so everything one encoding changes lives in an Encoding outside the
// frame that calls setjmp, and that frame creates no object with a destructor.
#include "JpegWriter.h"

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "ui/jpeg/JpegErrorTrap.h"

namespace artwork {
namespace {

// The compressed bytes, gathered in one block of ours that doubles when
// full. libjpeg's own memory destination reallocates behind the pointer it
// was given, so after a jump half way that pointer may be stale; this block
// is always the one to release.
struct Destination {
  jpeg_destination_mgr manager;  // first: libjpeg's pointer to it is also a pointer to this
  unsigned char* bytes;
  std::size_t capacity;
};

constexpr std::size_t kFirstBlock = 4096;

Destination& DestinationOf(j_compress_ptr info) { return *reinterpret_cast<Destination*>(info->dest); }

// Resizes the block, keeping what it holds; jumps out through the trap when
// there is no memory for it.
void Resize(j_compress_ptr info, std::size_t capacity) {
  Destination& destination = DestinationOf(info);
  void* resized = std::realloc(destination.bytes, capacity);
  if (resized == nullptr) {
    ui::JpegErrorTrap& trap = ui::TrapOf(reinterpret_cast<j_common_ptr>(info));
    std::snprintf(trap.message, sizeof trap.message, "no memory for %zu bytes of output", capacity);
    ui::Escape(trap);
  }
  destination.bytes = static_cast<unsigned char*>(resized);
  destination.capacity = capacity;
}

void StartOutput(j_compress_ptr info) {
  Destination& destination = DestinationOf(info);
  if (destination.bytes == nullptr) Resize(info, kFirstBlock);
  destination.manager.next_output_byte = destination.bytes;
  destination.manager.free_in_buffer = destination.capacity;
}

// libjpeg calls this only when the whole block is full.
boolean GrowOutput(j_compress_ptr info) {
  Destination& destination = DestinationOf(info);
  const std::size_t used = destination.capacity;
  Resize(info, 2 * used);
  destination.manager.next_output_byte = destination.bytes + used;
  destination.manager.free_in_buffer = destination.capacity - used;
  return TRUE;
}

void EndOutput(j_compress_ptr) {}

// Everything one encoding changes, kept outside the frame that calls setjmp
// so that its values are well defined after libjpeg jumps back; released
// alike whether libjpeg finished or not.
struct Encoding {
  Encoding() : info{}, errors{}, destination{} {
    info.err = ui::ArmJpegErrorTrap(errors, ui::JpegWarnings::Tolerate);
    destination.manager.init_destination = StartOutput;
    destination.manager.empty_output_buffer = GrowOutput;
    destination.manager.term_destination = EndOutput;
  }
  ~Encoding() {
    jpeg_destroy_compress(&info);  // also safe before jpeg_create_compress
    std::free(destination.bytes);
  }
  Encoding(const Encoding&) = delete;
  Encoding& operator=(const Encoding&) = delete;

  std::vector<unsigned char> Bytes() const {
    return {destination.bytes, destination.bytes + (destination.capacity - destination.manager.free_in_buffer)};
  }

  jpeg_compress_struct info;
  ui::JpegErrorTrap errors;
  Destination destination;
};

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

// Compresses `picture` into the encoding's block, `row` holding one packed
// row at a time. Holds no object with a destructor and reads nothing of its
// own after the jump: libjpeg's error exit lands on the setjmp.
bool Compress(Encoding& encoding, cairo_surface_t* picture, unsigned char* row) {
  if (setjmp(encoding.errors.escape)) return false;
  jpeg_compress_struct& info = encoding.info;
  const int width = cairo_image_surface_get_width(picture);
  const int stride = cairo_image_surface_get_stride(picture);
  const unsigned char* pixels = cairo_image_surface_get_data(picture);
  jpeg_create_compress(&info);
  info.dest = &encoding.destination.manager;
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(cairo_image_surface_get_height(picture));
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, kJpegQuality, TRUE);
  // Full-resolution colour: the thin accent lines would smear at half.
  info.comp_info[0].h_samp_factor = 1;
  info.comp_info[0].v_samp_factor = 1;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    PackRow(pixels + static_cast<std::ptrdiff_t>(info.next_scanline) * stride, width, row);
    JSAMPROW rows[] = {row};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  return true;
}

}  // namespace

std::vector<unsigned char> EncodeJpeg(cairo_surface_t* picture) {
  cairo_surface_flush(picture);
  std::vector<unsigned char> row(static_cast<std::size_t>(cairo_image_surface_get_width(picture)) * 3);
  Encoding encoding;
  if (!Compress(encoding, picture, row.data()))
    throw std::runtime_error(std::string("JPEG encoding failed: ") + encoding.errors.message);
  return encoding.Bytes();
}

}  // namespace artwork
