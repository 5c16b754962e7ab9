// JFIF decoding over libjpeg with an error handler that returns control to us.
#include "ui/jpeg/JpegDecoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

#include "ui/jpeg/JpegErrorTrap.h"

namespace ui {

namespace {

// A progressive picture may hold any number of scans, each a full pass over
// the coefficients; real pictures have a dozen at most.
constexpr int kMaxScans = 256;

// Colour is stored at half resolution and interpolated from both sides; at
// the edge of a cropped decoding there is no other side. Crops reach this far
// beyond the wanted columns so that their pixels come out as in a full decoding.
constexpr int kEdgeMargin = 2;

// Pixels written straight in the layout of an opaque surface (native-endian 0x00RRGGBB).
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr J_COLOR_SPACE kSurfaceLayout = JCS_EXT_BGRX;
#else
constexpr J_COLOR_SPACE kSurfaceLayout = JCS_EXT_XRGB;
#endif

// Everything one decoding touches, kept outside the frame that calls setjmp so
// that its values are well defined after libjpeg jumps back.
struct Decoding {
  jpeg_decompress_struct info;
  JpegErrorTrap errors;
  jpeg_progress_mgr progress;
  graphics::Surface* surface;  // owned; handed over once decoding succeeded
};

void LimitScans(j_common_ptr info) {
  if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans) {
    JpegErrorTrap& trap = TrapOf(info);
    std::snprintf(trap.message, sizeof trap.message, "more than %d scans", kMaxScans);
    Escape(trap);
  }
}

// A bitmap for the decoded pixels, or null without the memory for it. Returns
// a plain pointer: the caller holds it where libjpeg's jump cannot skip its release.
graphics::Surface* NewBitmap(TSize size) {
  try {
    return graphics::CreateSurface(size, graphics::PixelFormat::Opaque).release();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// Reads the headers up to the first scan; false, with the reason in the
// message, when the picture is larger than allowed. Called only below a setjmp
// of `d.errors.escape`.
bool ReadHeader(Decoding& d, const std::uint8_t* data, std::size_t size) {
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
  return true;
}

// Holds no object with a destructor: libjpeg's error exit jumps straight out of it.
bool RunHeader(Decoding& d, const std::uint8_t* data, std::size_t size) {
  if (setjmp(d.errors.escape)) return false;
  return ReadHeader(d, data, size);
}

// Holds no object with a destructor: libjpeg's error exit jumps straight out of it.
bool Run(Decoding& d, const std::uint8_t* data, std::size_t size) {
  if (setjmp(d.errors.escape)) return false;
  if (!ReadHeader(d, data, size)) return false;
  d.info.out_color_space = kSurfaceLayout;
  jpeg_start_decompress(&d.info);

  d.surface = NewBitmap({static_cast<int>(d.info.output_width), static_cast<int>(d.info.output_height)});
  if (!d.surface) {
    std::snprintf(d.errors.message, sizeof d.errors.message, "no memory for the bitmap");
    return false;
  }
  std::uint32_t* pixels = d.surface->Pixels();
  const int stride = d.surface->Stride();
  while (d.info.output_scanline < d.info.output_height) {
    auto row =
        reinterpret_cast<JSAMPROW>(pixels + static_cast<std::ptrdiff_t>(d.info.output_scanline) * stride);
    jpeg_read_scanlines(&d.info, &row, 1);
  }
  jpeg_finish_decompress(&d.info);
  d.surface->PixelsChanged();
  return true;
}

// One row of the output's width, owned by libjpeg and freed with the decompressor.
JSAMPROW ScratchRow(Decoding& d) {
  return (*d.info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&d.info), JPOOL_IMAGE,
                                     d.info.output_width * 4, 1)[0];
}

// Reads the whole of the data, running only the entropy decoder where it can:
// corrupt or truncated data fails here as it would in a full decoding.
// Holds no object with a destructor: libjpeg's error exit jumps straight out of it.
bool RunCheck(Decoding& d, const std::uint8_t* data, std::size_t size) {
  if (setjmp(d.errors.escape)) return false;
  if (!ReadHeader(d, data, size)) return false;
  d.info.out_color_space = kSurfaceLayout;
  jpeg_start_decompress(&d.info);
  // Skipping to the very end would skip the reading too: the last row is read.
  if (d.info.output_height > 1) jpeg_skip_scanlines(&d.info, d.info.output_height - 1);
  JSAMPROW row = ScratchRow(d);
  jpeg_read_scanlines(&d.info, &row, 1);
  jpeg_finish_decompress(&d.info);
  return true;
}

// Decodes the rows of `to.area` only, and of them only the columns libjpeg
// must, widened to its own block boundaries; rows above are skipped (entropy
// decoding only) and rows below never read. Rows that the area spans in full
// are decoded in place; others pass through a scratch row.
// Holds no object with a destructor: libjpeg's error exit jumps straight out of it.
bool RunInto(Decoding& d, const std::uint8_t* data, std::size_t size, const PixelDestination& to) {
  if (setjmp(d.errors.escape)) return false;
  if (!ReadHeader(d, data, size)) return false;
  d.info.out_color_space = kSurfaceLayout;
  jpeg_start_decompress(&d.info);

  const TRect& area = to.area;
  const int width = static_cast<int>(d.info.output_width);
  auto firstColumn = static_cast<JDIMENSION>(std::max(0, area.Left - kEdgeMargin));
  auto columns = static_cast<JDIMENSION>(std::min(width, area.Right + kEdgeMargin)) - firstColumn;
  if (columns < d.info.output_width) jpeg_crop_scanline(&d.info, &firstColumn, &columns);
  if (area.Top > 0) jpeg_skip_scanlines(&d.info, static_cast<JDIMENSION>(area.Top));

  const bool inPlace = columns == static_cast<JDIMENSION>(area.Width());
  JSAMPROW scratch = inPlace ? nullptr : ScratchRow(d);
  const std::size_t skipped = static_cast<JDIMENSION>(area.Left) - firstColumn;
  for (int y = 0; y < area.Height(); ++y) {
    std::uint32_t* target = to.pixels + static_cast<std::ptrdiff_t>(y) * to.stride;
    JSAMPROW row = inPlace ? reinterpret_cast<JSAMPROW>(target) : scratch;
    jpeg_read_scanlines(&d.info, &row, 1);
    if (!inPlace) std::memcpy(target, scratch + skipped * 4, static_cast<std::size_t>(area.Width()) * 4);
  }
  return true;
}

void Prepare(Decoding& d) {
  d.info.err = ArmJpegErrorTrap(d.errors, JpegWarnings::Fail);
  d.progress.progress_monitor = LimitScans;
}

}  // namespace

std::optional<TSize> ReadJpegSize(std::span<const std::uint8_t> data) {
  if (data.empty()) return std::nullopt;
  Decoding d{};
  Prepare(d);
  const bool read = RunHeader(d, data.data(), data.size());
  std::optional<TSize> size;
  if (read) size = TSize{static_cast<int>(d.info.image_width), static_cast<int>(d.info.image_height)};
  jpeg_destroy_decompress(&d.info);
  return size;
}

std::string DecodeJpegInto(std::span<const std::uint8_t> data, const PixelDestination& to, bool check) {
  if (data.empty()) return "The picture has no data";
  if (check) {
    Decoding d{};
    Prepare(d);
    const bool decoded = RunCheck(d, data.data(), data.size());
    jpeg_destroy_decompress(&d.info);
    if (!decoded) return std::string("The picture cannot be decoded: ") + d.errors.message;
  }
  if (IsRectEmpty(to.area)) return {};
  Decoding d{};
  Prepare(d);
  const bool decoded = RunInto(d, data.data(), data.size(), to);
  jpeg_destroy_decompress(&d.info);
  if (!decoded) return std::string("The picture cannot be decoded: ") + d.errors.message;
  return {};
}

bool DecodesPartsAlone() { return true; }

DecodedJpeg DecodeJpeg(std::span<const std::uint8_t> data) {
  DecodedJpeg result;
  if (data.empty()) {
    result.error = "The picture has no data";
    return result;
  }
  Decoding d{};
  Prepare(d);

  const bool decoded = Run(d, data.data(), data.size());
  jpeg_destroy_decompress(&d.info);
  std::unique_ptr<graphics::Surface> bitmap(d.surface);
  if (decoded) {
    result.bitmap = std::move(bitmap);
  } else {
    result.error = std::string("The picture cannot be decoded: ") + d.errors.message;
  }
  return result;
}

}  // namespace ui
