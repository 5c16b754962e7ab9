// The real text engine over the embedded face and cairo's FreeType back-end.
#include "ui/graphics/cairo/CairoTextEngine.h"

#include <cmath>

#include "ui/base/Utf8.h"
#include "ui/graphics/cairo/CairoPainter.h"
#include "ui/graphics/cairo/EmbeddedFontFace.h"

namespace ui::graphics {

namespace {

// A height of 0 asks for the default look; TFont's default is an 11-pixel character.
constexpr int kDefaultCharacterHeight = 11;

// Metric rounding absorbs float noise: a cell of exactly 13 pixels must not become 14.
int CeilPixels(double value) { return static_cast<int>(std::ceil(value - 1e-6)); }

cairo_font_face_t* CreateFace(bool bold, bool italic) {
  if (cairo_font_face_t* face = CreateEmbeddedFontFace(bold, italic)) return face;
  // FreeType could not read it (out of memory, or a program built without
  // it): cairo's built-in outline font still shows the text.
  return cairo_toy_font_face_create("sans-serif", italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                    bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

cairo_scaled_font_t* CreateScaled(cairo_font_face_t* face, double emPixels,
                                  const cairo_font_options_t* options) {
  cairo_matrix_t size;
  cairo_matrix_t identity;
  cairo_matrix_init_scale(&size, emPixels, emPixels);
  cairo_matrix_init_identity(&identity);
  return cairo_scaled_font_create(face, &size, &identity, options);
}

// Ascent and descent of `face` per pixel of em, from the font's own design
// metrics: hinted metrics round each up on its own, which would make the
// line a pixel taller than the platform's.
void DesignMetrics(cairo_font_face_t* face, double& ascent, double& descent) {
  cairo_font_options_t* unhinted = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(unhinted, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(unhinted, CAIRO_HINT_STYLE_NONE);
  constexpr double kProbeEm = 1000;
  cairo_scaled_font_t* probe = CreateScaled(face, kProbeEm, unhinted);
  cairo_font_extents_t extents;
  cairo_scaled_font_extents(probe, &extents);
  ascent = extents.ascent / kProbeEm;
  descent = extents.descent / kProbeEm;
  cairo_scaled_font_destroy(probe);
  cairo_font_options_destroy(unhinted);
}

}  // namespace

CairoTextEngine::~CairoTextEngine() {
  for (auto& loaded : fonts_) cairo_scaled_font_destroy(loaded->scaled);
}

std::unique_ptr<CairoTextEngine::LoadedFont> CairoTextEngine::Load(const TFont& font) {
  auto loaded = std::make_unique<LoadedFont>();
  loaded->height = font.Height();
  loaded->bold = font.Style().Contains(TFontStyle::fsBold);
  loaded->italic = font.Style().Contains(TFontStyle::fsItalic);

  // Whole-pixel advances make text widths integers, as the platform measures them.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);

  cairo_font_face_t* face = CreateFace(loaded->bold, loaded->italic);
  double ascent = 0;
  double descent = 0;
  DesignMetrics(face, ascent, descent);

  // Negative: the em (character) height in pixels; positive: the cell, ascent plus descent.
  double em = kDefaultCharacterHeight;
  if (loaded->height < 0) {
    em = -loaded->height;
  } else if (loaded->height > 0 && ascent + descent > 0) {
    em = loaded->height / (ascent + descent);
  }
  loaded->scaled = CreateScaled(face, em, options);
  loaded->lineHeight = CeilPixels((ascent + descent) * em);
  loaded->ascent = static_cast<int>(std::lround(ascent * em));

  cairo_font_face_destroy(face);  // the scaled font keeps it alive
  cairo_font_options_destroy(options);
  return loaded;
}

CairoTextEngine::LoadedFont& CairoTextEngine::Find(const TFont& font) {
  const bool bold = font.Style().Contains(TFontStyle::fsBold);
  const bool italic = font.Style().Contains(TFontStyle::fsItalic);
  auto matches = [&](const LoadedFont& loaded) {
    return loaded.height == font.Height() && loaded.bold == bold && loaded.italic == italic;
  };
  if (last_ && matches(*last_)) return *last_;
  for (auto& loaded : fonts_) {
    if (matches(*loaded)) return *(last_ = loaded.get());
  }
  fonts_.push_back(Load(font));
  return *(last_ = fonts_.back().get());
}

const CairoTextEngine::Glyph& CairoTextEngine::GlyphFor(LoadedFont& loaded, char32_t codePoint) {
  Glyph& glyph =
      codePoint < loaded.latin.size() ? loaded.latin[codePoint] : loaded.others[codePoint];
  if (glyph.advance >= 0) return glyph;

  // Encode the one code point and let cairo map it; NextCodePoint only yields valid ones.
  char utf8[4];
  int length = 0;
  if (codePoint < 0x80) {
    utf8[length++] = static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    utf8[length++] = static_cast<char>(0xC0 | (codePoint >> 6));
    utf8[length++] = static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    utf8[length++] = static_cast<char>(0xE0 | (codePoint >> 12));
    utf8[length++] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    utf8[length++] = static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    utf8[length++] = static_cast<char>(0xF0 | (codePoint >> 18));
    utf8[length++] = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    utf8[length++] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    utf8[length++] = static_cast<char>(0x80 | (codePoint & 0x3F));
  }
  cairo_glyph_t* glyphs = nullptr;
  int count = 0;
  glyph.advance = 0;
  if (cairo_scaled_font_text_to_glyphs(loaded.scaled, 0, 0, utf8, length, &glyphs, &count, nullptr,
                                       nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
      count == 1) {
    cairo_text_extents_t extents;
    cairo_scaled_font_glyph_extents(loaded.scaled, glyphs, 1, &extents);
    glyph.index = glyphs[0].index;
    glyph.advance = static_cast<int>(std::lround(extents.x_advance));
  }
  cairo_glyph_free(glyphs);
  return glyph;
}

TSize CairoTextEngine::Measure(const TFont& font, std::string_view utf8) {
  LoadedFont& loaded = Find(font);
  int width = 0;
  for (std::size_t pos = 0; pos < utf8.size();)
    width += GlyphFor(loaded, NextCodePoint(utf8, pos)).advance;
  return {width, loaded.lineHeight};
}

void CairoTextEngine::Draw(Painter& painter, const TFont& font, TColor color, TPoint at,
                           std::string_view utf8) {
  LoadedFont& loaded = Find(font);
  glyphs_.clear();
  double penX = at.X;
  const double baseline = at.Y + loaded.ascent;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const Glyph& glyph = GlyphFor(loaded, NextCodePoint(utf8, pos));
    glyphs_.push_back({glyph.index, penX, baseline});
    penX += glyph.advance;
  }
  CairoPainter& cairoPainter = AsCairo(painter);
  cairo_t* cr = cairoPainter.Context();
  cairoPainter.SetSourceColor(color);
  cairo_set_scaled_font(cr, loaded.scaled);
  cairo_show_glyphs(cr, glyphs_.data(), static_cast<int>(glyphs_.size()));
}

TextEngine& PlatformTextEngine() {
  static CairoTextEngine engine;
  return engine;
}

}  // namespace ui::graphics
