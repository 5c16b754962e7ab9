// Preview drawing with a Verdana-like bold face at 11 pixels: each caption
// left-aligned in its hot spot and centred vertically, with a one-pixel black
// shadow, and the label (which has no shadow) word-wrapped within its width.
#include "Preview.h"

#include <fontconfig/fontconfig.h>

#include <sstream>
#include <stdexcept>
#include <vector>

#include "CairoHandles.h"
#include "Rgb.h"

namespace artwork {
namespace {

// Draws a fixed table of captions onto the caller's cairo surface and saves the result as a PNG.
// WritePreview selects one font for the whole context, and the helpers measure and draw with that
// selection, so it has to be set before any of them runs. Hot spots go through ShadowedText on one
// line each; the label goes through WrapWords, then PlainText line by line. ReleaseFontCaches is a
// separate last step, for when the surface and context are gone.
struct Place {
  double left, top, width, height;
  const char* caption;
  bool highlighted;
};

// The enterprise window, as the user sees it.
const Place kHotSpots[] = {
    {110, 104, 107, 28, "    Orvane", false},
    {94, 138, 145, 29, "    Trovel", true},
    {84, 176, 165, 24, "    Ferrox 5.5", false},
    {74, 209, 215, 28, "    Ferrox Local", false},
    {70, 244, 269, 26, "    Serveur de débogage distant", false},
    {68, 280, 353, 24, "    InstallShield Express Custom Edition pour Orvane", false},
    {461, 250, 117, 22, "  Enregistrez-vous", false},
    {508, 276, 121, 27, "   Parcourir le CD", false},
};
const Place kLabel = {18, 68, 74, 39, "Sélectionnez un produit à installer", false};

constexpr Rgb kWhite = FromHex(0xFFFFFF);
constexpr Rgb kYellow = FromHex(0xFFFF00);
constexpr Rgb kBlack = FromHex(0x000000);

void PlainText(cairo_t* cr, double x, double baseline, const std::string& text, Rgb colour) {
  SetSource(cr, colour);
  cairo_move_to(cr, x, baseline);
  cairo_show_text(cr, text.c_str());
}

// The shadow goes first, so that the coloured text covers it where the two overlap.
void ShadowedText(cairo_t* cr, double x, double baseline, const std::string& text, Rgb colour) {
  SetSource(cr, kBlack);
  cairo_move_to(cr, x + 1, baseline + 1);
  cairo_show_text(cr, text.c_str());
  SetSource(cr, colour);
  cairo_move_to(cr, x, baseline);
  cairo_show_text(cr, text.c_str());
}

// Takes the advance rather than the inked width, so spaces count towards the result.
double TextWidth(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  return extents.x_advance;
}

// Greedy word wrap; a word wider than the box keeps a line of its own.
std::vector<std::string> WrapWords(cairo_t* cr, const std::string& text, double width) {
  // Reading with >> splits at runs of white space, so no word is empty, and a blank text gives no
  // lines at all.
  std::istringstream words(text);
  std::vector<std::string> lines;
  std::string word;
  while (words >> word) {
    // Measures the joined line as a whole, space included, before accepting the word.
    if (!lines.empty() && TextWidth(cr, lines.back() + " " + word) <= width) {
      lines.back() += " " + word;
    } else {
      lines.push_back(word);
    }
  }
  return lines;
}

}  // namespace

void WritePreview(cairo_surface_t* background, const std::string& path) {
  ContextHandle context(cairo_create(background));
  cairo_t* cr = context.get();
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 11);
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);

  for (const Place& spot : kHotSpots) {
    // Cairo places text by its baseline, so the font's line box is centred first and its ascent
    // added. With a top of 104, a height of 28, a font height of 13 and an ascent of 10, that
    // gives 104 + 7.5 + 10 = 121.5.
    const double baseline = spot.top + (spot.height - font.height) / 2 + font.ascent;
    // The text starts at the spot's left edge; the spaces that open each caption are what indent
    // it.
    ShadowedText(cr, spot.left, baseline, spot.caption, spot.highlighted ? kYellow : kWhite);
  }
  // The label is not centred: its first line hangs from the top of its box and the others follow
  // one font height apart.
  double baseline = kLabel.top + font.ascent;
  for (const std::string& line : WrapWords(cr, kLabel.caption, kLabel.width)) {
    PlainText(cr, kLabel.left, baseline, line, kWhite);
    baseline += font.height;
  }
  cairo_surface_flush(background);
  if (cairo_surface_write_to_png(background, path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write the preview " + path);
  }
}

void ReleaseFontCaches() {
  // Cairo goes first because its font caches hold fontconfig objects, which must be released
  // before FcFini shuts that library down.
  cairo_debug_reset_static_data();
  FcFini();
}

}  // namespace artwork
