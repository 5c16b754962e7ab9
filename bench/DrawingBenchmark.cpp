// What the drawing primitives cost: measuring a caption against cairo's own
// text-to-glyph measuring, and decoding the background picture against a bare
// libjpeg decode, each pair measured in the same run.
#include <benchmark/benchmark.h>

#include "bench/RatioReporter.h"

#include <cairo.h>
#include <cstdio>
#include <jpeglib.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "launcher/CarriedFace.h"
#include "resources/Resources.h"
#include "ui/Canvas.h"
#include "ui/graphics/EmbeddedFace.h"
#include "ui/graphics/Surface.h"
#include "ui/graphics/TextEngine.h"
#include "ui/pictures/JPEGImage.h"

namespace {

constexpr char kCaption[] = "  Parcourir le CD";

ui::TFont CaptionFont() {
  ui::TFont font;
  font.SetName("Verdana");
  font.SetHeight(-11);
  return font;
}

// What the layer does for every hot-spot measurement: per-look and per-glyph caches.
void BM_MeasureCaption(benchmark::State& state) {
  const ui::TFont font = CaptionFont();
  ui::graphics::TextEngine& engine = ui::graphics::PlatformTextEngine();
  for (auto _ : state) benchmark::DoNotOptimize(engine.Measure(font, kCaption));
}

// The reference: cairo maps the text to glyphs and sums their extents at each call.
void BM_MeasureThroughCairo(benchmark::State& state) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
  cairo_t* cr = cairo_create(surface);
  cairo_select_font_face(cr, "Verdana", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 11);
  cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
  for (auto _ : state) {
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    cairo_scaled_font_text_to_glyphs(font, 0, 0, kCaption, -1, &glyphs, &count, nullptr, nullptr,
                                     nullptr);
    cairo_text_extents_t extents;
    cairo_scaled_font_glyph_extents(font, glyphs, count, &extents);
    benchmark::DoNotOptimize(extents.x_advance);
    cairo_glyph_free(glyphs);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

std::span<const unsigned char> Background() {
  const auto picture = resources::Find("pictures/ENTImage.jpg");
  if (!picture) throw std::runtime_error("the background picture is not among the resources");
  return *picture;
}

// What the layer does when a form first shows its picture: the whole data
// checked, then decoded straight into the form's back buffer.
void BM_DecodeBackground(benchmark::State& state) {
  const auto bytes = Background();
  auto backBuffer = ui::graphics::CreateSurface({657, 334}, ui::graphics::PixelFormat::Opaque);
  for (auto _ : state) {
    const auto picture = ui::TJPEGImage::FromLastingBytes(bytes);
    ui::TCanvas canvas;
    canvas.SetTarget(backBuffer.get(), {0, 0}, {0, 0, 657, 334});
    canvas.Draw(0, 0, *picture);
    if (!picture->DecodeError().empty()) state.SkipWithError(picture->DecodeError().c_str());
    benchmark::DoNotOptimize(backBuffer->Pixels());
  }
}

// The reference: libjpeg's plain decode to RGB rows, with its default error handling.
void BM_DecodeBackgroundBare(benchmark::State& state) {
  const auto picture = Background();
  std::vector<unsigned char> pixels;
  for (auto _ : state) {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, picture.data(), picture.size());
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    const std::size_t stride = std::size_t(info.output_width) * info.output_components;
    pixels.resize(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
      JSAMPROW row = pixels.data() + stride * info.output_scanline;
      jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    benchmark::DoNotOptimize(pixels.data());
  }
}

BENCHMARK(BM_MeasureCaption);
BENCHMARK(BM_MeasureThroughCairo);
BENCHMARK(BM_DecodeBackground)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeBackgroundBare)->Unit(benchmark::kMillisecond);


}  // namespace

int main(int argc, char** argv) {
  ui::graphics::UseEmbeddedFace(launcher::CarriedFace());
  RatioReporter reporter;
  if (!RunBenchmarks(argc, argv, reporter)) return 1;
  // A filtered run prints no ratios: their terms were not all measured.
  if (!reporter.HasAll({"BM_MeasureCaption", "BM_MeasureThroughCairo", "BM_DecodeBackground",
                        "BM_DecodeBackgroundBare"}))
    return 0;

  const double measure = reporter.At("BM_MeasureCaption");
  const double decode = reporter.At("BM_DecodeBackground");
  std::printf("\nmeasuring \"%s\": %.2f us, %.2f x cairo's own measuring\n", kCaption,
              measure / 1000, measure / reporter.At("BM_MeasureThroughCairo"));
  std::printf("first drawing of the 657 x 334 background: %.2f ms, %.2f x a bare libjpeg decode\n",
              decode / 1e6, decode / reporter.At("BM_DecodeBackgroundBare"));
  return 0;
}
