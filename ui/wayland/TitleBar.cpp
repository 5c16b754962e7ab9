/*
 * Paints a caption and a close box into a picture and tells whether a point is on the close box.
 * Each setter compares with the present value and repaints the whole bar only on a change; its
 * result tells the caller whether to show the picture anew. Painting makes a new surface each
 * time, so a reference from Picture() must not be kept across a setter.
 */
#include "ui/wayland/TitleBar.h"

#include "ui/base/Font.h"
#include "ui/graphics/Painter.h"
#include "ui/graphics/TextEngine.h"

namespace ui::wayland {
namespace {

constexpr TColor kBarColor = 0x3C3C3C;
constexpr TColor kPressedColor = 0x2020C0;  // the close box held down: red, as close boxes light
constexpr int kTextLeft = 8;
const char* const kCloseSign = "\xC3\x97";  // U+00D7, the multiplication sign

}  // namespace

TitleBar::TitleBar(int logicalWidth, int scale) : logicalWidth_(logicalWidth), scale_(scale) {
  Paint();
}

bool TitleBar::SetCaption(const std::string& utf8) {
  if (utf8 == caption_) return false;
  caption_ = utf8;
  Paint();
  return true;
}

bool TitleBar::Resize(int logicalWidth, int scale) {
  if (logicalWidth == logicalWidth_ && scale == scale_) return false;
  logicalWidth_ = logicalWidth;
  scale_ = scale;
  Paint();
  return true;
}

bool TitleBar::SetClosePressed(bool pressed) {
  if (pressed == closePressed_) return false;
  closePressed_ = pressed;
  Paint();
  return true;
}

// The box is the bar's rightmost square: for a width of 300, X from 276 to 299 and Y from 0 to 23.
bool TitleBar::OnCloseBox(TPoint logical) const {
  return logical.Y >= 0 && logical.Y < kHeight && logical.X >= logicalWidth_ - kHeight &&
         logical.X < logicalWidth_;
}

void TitleBar::Paint() {
  const TSize size{logicalWidth_ * scale_, kHeight * scale_};
  picture_ = graphics::CreateSurface(size, graphics::PixelFormat::Opaque);
  std::unique_ptr<graphics::Painter> painter = graphics::CreatePainter(*picture_);
  painter->FillRect({0, 0, size.cx, size.cy}, kBarColor);
  const TRect closeBox{size.cx - size.cy, 0, size.cx, size.cy};
  if (closePressed_) painter->FillRect(closeBox, kPressedColor);

  TFont font;
  font.SetStyle({TFontStyle::fsBold});
  font.SetHeight(font.Height() * scale_);
  graphics::TextEngine& text = graphics::PlatformTextEngine();
  const TSize extent = text.Measure(font, caption_);
  // The clip cuts a long caption off at the close box; it must be lifted again for the sign, which
  // lies outside it.
  painter->PushClip({0, 0, closeBox.Left, size.cy});
  text.Draw(*painter, font, clWhite, {kTextLeft * scale_, (size.cy - extent.cy) / 2}, caption_);
  painter->PopClip();
  const TSize sign = text.Measure(font, kCloseSign);
  text.Draw(*painter, font, clWhite,
            {closeBox.Left + (closeBox.Width() - sign.cx) / 2, (size.cy - sign.cy) / 2}, kCloseSign);
}

}  // namespace ui::wayland
