// TCanvas: draws text, rectangles and pictures onto a surface, with an origin
// and a clip rectangle (a control's canvas draws in its own coordinates).
// Without a target it still measures text.
#pragma once

#include <memory>
#include <string_view>

#include "ui/Brush.h"
#include "ui/base/Font.h"
#include "ui/base/ScaleFactor.h"
#include "ui/base/Types.h"
#include "ui/graphics/Painter.h"

namespace ui {

namespace graphics {
class Surface;
class TextEngine;
}

class TGraphic;

// DrawText flags that the layer honours.
inline constexpr unsigned DT_SINGLELINE = 0x20;
inline constexpr unsigned DT_CALCRECT = 0x400;
inline constexpr unsigned DT_WORDBREAK = 0x10;

class TCanvas {
 public:
  // Text is measured and drawn with `engine`; null: the platform's.
  explicit TCanvas(graphics::TextEngine* engine = nullptr) : engine_(engine) {}
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;
  ~TCanvas();

  TFont Font;
  TBrush Brush;

  // Points the canvas at `surface` (not owned): drawing lands at `origin` and
  // is clipped to `clip`, both in surface coordinates. A null surface detaches it.
  void SetTarget(graphics::Surface* surface, TPoint origin, const TRect& clip);
  bool HasTarget() const { return painter_ != nullptr; }
  // The scale of the form the target belongs to: a picture is drawn at its
  // natural size times Scale(), from artwork made for it where it has some.
  ScaleFactor Scale() const { return scale_; }
  void SetScale(ScaleFactor scale) { scale_ = scale; }
  void SetTextEngine(graphics::TextEngine* engine) { engine_ = engine; }

  // Text in Font, with the top-left corner of its line box at (x, y). With
  // Brush.Style bsSolid the text's box is filled with Brush.Color first.
  void TextOut(int x, int y, std::string_view utf8);
  // The width of `utf8` and the height of a line in Font.
  TSize TextExtent(std::string_view utf8) const;
  // DT_CALCRECT | DT_SINGLELINE: leaves r's left and top, sets right to left +
  // text width and bottom to top + line height; draws nothing. Returns the height.
  // DT_WORDBREAK without DT_CALCRECT draws word-wrapped within r.
  int DrawText(std::string_view utf8, TRect& r, unsigned format);
  void FillRect(const TRect& r);  // with Brush.Color
  void Draw(int x, int y, const TGraphic& graphic);

  // The painter for the current target, set up with origin and clip; for
  // graphics that draw themselves. Null without a target.
  graphics::Painter* Painter() { return painter_.get(); }

 private:
  graphics::TextEngine& Engine() const;

  graphics::TextEngine* engine_;
  ScaleFactor scale_;
  std::unique_ptr<graphics::Painter> painter_;
};

}  // namespace ui
