// The real text engine: every text, whatever typeface its font names, is
// drawn in the face the launcher carries (EmbeddedFace.h) by cairo's FreeType
// back-end, so it measures and looks the same on every machine and start-up
// reads no font configuration. Widths are sums of whole-pixel advances,
// without kerning.
#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include <cairo.h>

#include "ui/graphics/TextEngine.h"

namespace ui::graphics {

class CairoTextEngine final : public TextEngine {
 public:
  CairoTextEngine() = default;
  CairoTextEngine(const CairoTextEngine&) = delete;
  CairoTextEngine& operator=(const CairoTextEngine&) = delete;
  ~CairoTextEngine() override;

  TSize Measure(const TFont& font, std::string_view utf8) override;
  void Draw(Painter& painter, const TFont& font, TColor color, TPoint at,
            std::string_view utf8) override;

 private:
  struct Glyph {
    unsigned long index = 0;
    int advance = -1;  // -1: not looked up yet
  };

  // One font look (height, bold, italic) ready to measure and draw.
  struct LoadedFont {
    int height = 0;
    bool bold = false;
    bool italic = false;

    cairo_scaled_font_t* scaled = nullptr;
    int lineHeight = 0;
    int ascent = 0;
    std::array<Glyph, 256> latin{};  // code points below 256: no hashing on the common path
    std::unordered_map<char32_t, Glyph> others;
  };

  LoadedFont& Find(const TFont& font);
  static std::unique_ptr<LoadedFont> Load(const TFont& font);
  static const Glyph& GlyphFor(LoadedFont& loaded, char32_t codePoint);

  std::vector<std::unique_ptr<LoadedFont>> fonts_;
  LoadedFont* last_ = nullptr;
  std::vector<cairo_glyph_t> glyphs_;  // reused while drawing
};

}  // namespace ui::graphics
