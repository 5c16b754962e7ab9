// JFIF decoding over libjpeg with an error handler that returns control to us.
#include "ui/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace ui {

namespace {

// A progressive picture may hold any number of scans, each a full pass over
// the coefficients; real pictures have a dozen at most.
constexpr int kMaxScans = 256;

// Pixels written straight in the layout of CAIRO_FORMAT_RGB24 (native-endian 0x00RRGGBB).
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr J_COLOR_SPACE kCairoLayout = JCS_EXT_BGRX;
#else
constexpr J_COLOR_SPACE kCairoLayout = JCS_EXT_XRGB;
#endif

struct ErrorManager {
  jpeg_error_mgr base;  // first: libjpeg's pointer to it is also a pointer to us
  std::jmp_buf escape;
  char message[JMSG_LENGTH_MAX];
};

// Everything one decoding touches, kept outside the frame that calls setjmp so
// that its values are well defined after libjpeg jumps back.
struct Decoding {
  jpeg_decompress_struct info;
  ErrorManager errors;
  jpeg_progress_mgr progress;
  cairo_surface_t* surface;
};

[[noreturn]] void Escape(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->escape, 1);
}

// Negative levels are warnings about corrupt data; the others are trace output.
void OnMessage(j_common_ptr info, int level) {
  if (level < 0) Escape(info);
}

void LimitScans(j_common_ptr info) {
  if (info->is_decompressor &&
      reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    std::snprintf(errors->message, sizeof errors->message, "more than %d scans", kMaxScans);
    std::longjmp(errors->escape, 1);
  }
}

// Holds no object with a destructor: libjpeg's error exit jumps straight out of it.
bool Run(Decoding& d, const std::uint8_t* data, std::size_t size) {
  if (setjmp(d.errors.escape)) return false;
  jpeg_create_decompress(&d.info);
  d.info.progress = &d.progress;
  jpeg_mem_src(&d.info, data, size);
  jpeg_read_header(&d.info, TRUE);

  const auto width = static_cast<std::int64_t>(d.info.image_width);
  const auto height = static_cast<std::int64_t>(d.info.image_height);
  if (width > kMaxPictureSide || height > kMaxPictureSide || width * height > kMaxPicturePixels) {
    std::snprintf(d.errors.message, sizeof d.errors.message,
                  "%lld x %lld pixels is larger than the %d x %d pixels (%lld in all) allowed",
                  static_cast<long long>(width), static_cast<long long>(height), kMaxPictureSide,
                  kMaxPictureSide, static_cast<long long>(kMaxPicturePixels));
    return false;
  }
  d.info.out_color_space = kCairoLayout;
  jpeg_start_decompress(&d.info);

  d.surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(d.info.output_width),
                                         static_cast<int>(d.info.output_height));
  if (cairo_surface_status(d.surface) != CAIRO_STATUS_SUCCESS) {
    std::snprintf(d.errors.message, sizeof d.errors.message, "no memory for the bitmap");
    return false;
  }
  cairo_surface_flush(d.surface);
  unsigned char* pixels = cairo_image_surface_get_data(d.surface);
  const int stride = cairo_image_surface_get_stride(d.surface);
  while (d.info.output_scanline < d.info.output_height) {
    JSAMPROW row = pixels + static_cast<std::ptrdiff_t>(d.info.output_scanline) * stride;
    jpeg_read_scanlines(&d.info, &row, 1);
  }
  jpeg_finish_decompress(&d.info);
  cairo_surface_mark_dirty(d.surface);
  return true;
}

}  // namespace

DecodedJpeg DecodeJpeg(std::span<const std::uint8_t> data) {
  DecodedJpeg result;
  if (data.empty()) {
    result.error = "The picture has no data";
    return result;
  }
  Decoding d{};
  d.info.err = jpeg_std_error(&d.errors.base);
  d.errors.base.error_exit = Escape;
  d.errors.base.emit_message = OnMessage;
  d.progress.progress_monitor = LimitScans;

  const bool decoded = Run(d, data.data(), data.size());
  jpeg_destroy_decompress(&d.info);
  if (decoded) {
    result.bitmap.reset(d.surface);
  } else {
    if (d.surface) cairo_surface_destroy(d.surface);
    result.error = std::string("The picture cannot be decoded: ") + d.errors.message;
  }
  return result;
}

}  // namespace ui
