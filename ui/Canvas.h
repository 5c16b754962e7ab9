// TCanvas: draws text, rectangles and pictures onto a form's back buffer, with
// an origin and a clip rectangle (a control's canvas draws in its own coordinates).
#pragma once

#include <string_view>

#include "ui/Font.h"
#include "ui/Types.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace ui {

class TGraphic;

enum class TBrushStyle { bsSolid, bsClear };

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = TBrushStyle::bsSolid;
};

// DrawText flags that the layer honours.
inline constexpr unsigned DT_SINGLELINE = 0x20;
inline constexpr unsigned DT_CALCRECT = 0x400;
inline constexpr unsigned DT_WORDBREAK = 0x10;

class TCanvas {
 public:
  TCanvas() = default;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;
  ~TCanvas();

  TFont Font;
  TBrush Brush;

  // Points the canvas at `surface` (not owned): drawing lands at `origin` and
  // is clipped to `clip`, both in surface coordinates. A null surface detaches it.
  void SetTarget(cairo_surface_t* surface, TPoint origin, const TRect& clip);
  bool HasTarget() const { return surface_ != nullptr; }

  // Text in Font, with the top-left corner of its line box at (x, y). With
  // Brush.Style bsSolid the text's box is filled with Brush.Color first.
  void TextOut(int x, int y, std::string_view utf8);
  // The width of `utf8` and the height of a line in Font.
  TSize TextExtent(std::string_view utf8);
  // DT_CALCRECT | DT_SINGLELINE: leaves r's left and top, sets right to left +
  // text width and bottom to top + line height; draws nothing. Returns the height.
  // DT_WORDBREAK without DT_CALCRECT draws word-wrapped within r.
  int DrawText(std::string_view utf8, TRect& r, unsigned format);
  void FillRect(const TRect& r);  // with Brush.Color
  void Draw(int x, int y, const TGraphic& graphic);

  // The cairo context for the current target, set up with origin and clip.
  // For graphics that draw themselves; null without a target.
  cairo_t* Context();

 private:
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  TPoint origin_;
  TRect clip_;
};

// Measures and draws text for every canvas. Tests replace it to get fixed metrics.
class TextEngine {
 public:
  virtual ~TextEngine() = default;
  virtual TSize Measure(const TFont& font, std::string_view utf8) = 0;
  // Draws one line with its box's top-left corner at the cairo context's (x, y),
  // in the context's current source colour.
  virtual void Draw(cairo_t* cr, const TFont& font, double x, double y, std::string_view utf8) = 0;
};
TextEngine& CurrentTextEngine();
// Installs `engine` (null: the real one) and returns the previous one.
TextEngine* SetTextEngine(TextEngine* engine);

}  // namespace ui
