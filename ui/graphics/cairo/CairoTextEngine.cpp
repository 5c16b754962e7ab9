// The real text engine over fontconfig and cairo's FreeType back-end.
#include "ui/graphics/cairo/CairoTextEngine.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <initializer_list>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "ui/base/Utf8.h"
#include "ui/graphics/cairo/CairoPainter.h"

namespace ui::graphics {

namespace {

// A height of 0 asks for the default look; TFont's default is an 11-pixel character.
constexpr int kDefaultCharacterHeight = 11;

// Metric rounding absorbs float noise: a cell of exactly 13 pixels must not become 14.
int CeilPixels(double value) { return static_cast<int>(std::ceil(value - 1e-6)); }

// Faces whose advances do not exceed those of the named typeface, for
// machines that lack it: the windows bind each text to the width the named
// face gives it, and fontconfig's own pick for a missing family is usually a
// wider sans-serif that cuts the last letters off.
struct NarrowSubstitute {
  const char* family;
  const char* substitute;
};
constexpr NarrowSubstitute kNarrowSubstitutes[] = {
    {"Verdana", "DejaVu Sans Condensed"},
};

// `families` in order of preference: fontconfig gives the first it has a face
// of, in one match, so a missing family costs no second search.
FcPattern* MatchFamilies(std::initializer_list<const char*> families, bool bold, bool italic,
                         const cairo_font_options_t* options) {
  FcPattern* pattern = FcPatternCreate();
  for (const char* family : families)
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  cairo_ft_font_options_substitute(options, pattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  return match;
}

// Whether `match` is a face of `family` itself rather than a stand-in.
bool IsOfFamily(FcPattern* match, const char* family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family)) == 0) return true;
  }
  return false;
}

const NarrowSubstitute* NarrowSubstituteFor(const std::string& name) {
  for (const NarrowSubstitute& narrow : kNarrowSubstitutes) {
    if (FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8*>(name.c_str()),
                           reinterpret_cast<const FcChar8*>(narrow.family)) == 0)
      return &narrow;
  }
  return nullptr;
}

FcPattern* MatchFont(const std::string& name, bool bold, bool italic,
                     const cairo_font_options_t* options) {
  const NarrowSubstitute* narrow = NarrowSubstituteFor(name);
  if (!narrow) return MatchFamilies({name.c_str()}, bold, italic, options);
  FcPattern* match = MatchFamilies({narrow->family, narrow->substitute}, bold, italic, options);
  if (!match || IsOfFamily(match, narrow->family) || IsOfFamily(match, narrow->substitute)) return match;
  // The configuration put another family first: the narrow face still wins when there is one.
  FcPattern* substitute = MatchFamilies({narrow->substitute}, bold, italic, options);
  if (substitute && IsOfFamily(substitute, narrow->substitute)) {
    FcPatternDestroy(match);
    return substitute;
  }
  if (substitute) FcPatternDestroy(substitute);
  return match;
}

cairo_font_face_t* CreateFace(const std::string& name, bool bold, bool italic,
                              const cairo_font_options_t* options) {
  FcPattern* match = MatchFont(name, bold, italic, options);
  if (!match) {
    // No font at all on this machine: cairo's built-in outline font still shows the text.
    return cairo_toy_font_face_create("sans-serif",
                                      italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                      bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  }
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match);
  FcPatternDestroy(match);  // the face holds its own reference
  return face;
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

CairoTextEngine::CairoTextEngine() {
#if defined(__SANITIZE_ADDRESS__)
  // fontconfig loses an allocation while it parses its configuration files,
  // which it does the first time anything asks it for a font. That leak is not
  // ours to fix; loading the configuration here, unwatched, keeps the leak
  // checker on everything else, our own fontconfig objects included.
  __lsan_disable();
  FcInit();
  __lsan_enable();
#endif
}

CairoTextEngine::~CairoTextEngine() {
  for (auto& loaded : fonts_) cairo_scaled_font_destroy(loaded->scaled);
}

std::unique_ptr<CairoTextEngine::LoadedFont> CairoTextEngine::Load(const TFont& font) {
  auto loaded = std::make_unique<LoadedFont>();
  loaded->name = font.Name();
  loaded->height = font.Height();
  loaded->bold = font.Style().Contains(TFontStyle::fsBold);
  loaded->italic = font.Style().Contains(TFontStyle::fsItalic);

  // Whole-pixel advances make text widths integers, as the platform measures them.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);

  cairo_font_face_t* face = CreateFace(loaded->name, loaded->bold, loaded->italic, options);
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
    return loaded.height == font.Height() && loaded.bold == bold && loaded.italic == italic &&
           loaded.name == font.Name();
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
