/*
 * Measures the text in the scaled font first, sizes an opaque surface from that, then paints
 * frame, background and text over one another.
 */
#include "ui/graphics/HintPicture.h"

#include "ui/base/Font.h"
#include "ui/graphics/Painter.h"
#include "ui/graphics/TextEngine.h"

namespace ui::graphics {
namespace {

constexpr int kPaddingX = 4;  // between the frame and the text, border included
constexpr int kPaddingY = 2;

}  // namespace

std::unique_ptr<Surface> PaintHintPicture(const std::string& utf8, ScaleFactor scale) {
  TFont font;
  font.SetColor(clInfoText);
  font.SetHeight(scale.Apply(font.Height()));
  TextEngine& text = PlatformTextEngine();
  const TSize extent = text.Measure(font, utf8);
  const TSize padding{scale.Apply(kPaddingX), scale.Apply(kPaddingY)};
  const int border = scale.Apply(1);
  // At scale 1, text measuring 50 by 13 gives a picture of 58 by 17.
  const TSize size{extent.cx + 2 * padding.cx, extent.cy + 2 * padding.cy};

  std::unique_ptr<Surface> picture = CreateSurface(size, PixelFormat::Opaque);
  std::unique_ptr<Painter> painter = CreatePainter(*picture);
  // Black covers everything; the inset fill after it leaves only the border showing.
  painter->FillRect(Bounds(0, 0, size.cx, size.cy), clBlack);
  painter->FillRect(Bounds(border, border, size.cx - 2 * border, size.cy - 2 * border), clInfoBk);
  text.Draw(*painter, font, clInfoText, {padding.cx, padding.cy}, utf8);
  // The painter is destroyed on return, which completes the drawing before the caller reads the
  // pixels.
  return picture;
}

}  // namespace ui::graphics
