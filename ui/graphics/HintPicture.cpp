#include "ui/graphics/HintPicture.h"

#include "ui/base/Font.h"
#include "ui/graphics/Painter.h"
#include "ui/graphics/TextEngine.h"

namespace ui::graphics {
namespace {

constexpr int kPaddingX = 4;  // between the frame and the text, border included
constexpr int kPaddingY = 2;

}  // namespace

std::unique_ptr<Surface> PaintHintPicture(const std::string& utf8, int scale) {
  TFont font;
  font.SetColor(clInfoText);
  font.SetHeight(font.Height() * scale);
  TextEngine& text = PlatformTextEngine();
  const TSize extent = text.Measure(font, utf8);
  const TSize size{extent.cx + 2 * kPaddingX * scale, extent.cy + 2 * kPaddingY * scale};

  std::unique_ptr<Surface> picture = CreateSurface(size, PixelFormat::Opaque);
  std::unique_ptr<Painter> painter = CreatePainter(*picture);
  painter->FillRect(Bounds(0, 0, size.cx, size.cy), clBlack);
  painter->FillRect(Bounds(scale, scale, size.cx - 2 * scale, size.cy - 2 * scale), clInfoBk);
  text.Draw(*painter, font, clInfoText, {kPaddingX * scale, kPaddingY * scale}, utf8);
  return picture;
}

}  // namespace ui::graphics
