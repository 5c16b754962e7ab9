// Layout and painting of the error box.
#include "ui/graphics/cairo/ErrorBoxPicture.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "ui/graphics/TextEngine.h"
#include "ui/graphics/cairo/CairoPainter.h"
#include "ui/graphics/cairo/CairoSurface.h"

namespace ui::graphics {
namespace {

// Lays out a message box once, in the constructor, and paints it from the stored lines and
// rectangles as often as asked. The layout works in scaled pixels: the font height and the
// constants below pass through the scale factor before anything is measured or added. The shape
// helpers work the other way: they take a scaled position and let cairo's matrix enlarge
// coordinates written for scale 1.
constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kIconGap = 12;
constexpr int kMaxTextWidth = 420;
constexpr TSize kButtonSize{75, 23};
constexpr int kMinWidth = 160;

// Shapes are drawn at scale 1 into a context scaled by `scale`: cairo draws
// their edges at the screen's density.
void DrawStopIcon(cairo_t* cr, double x, double y, double scale) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  // The translation already carries the position; keeping the offsets would move the icon twice.
  x = y = 0;
  const double r = kIconSize / 2.0;
  // The radius is 15, so the outline's outer half (0.75) ends at 15.75, inside the 16 available.
  cairo_arc(cr, x + r, y + r, r - 1, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.85, 0.1, 0.1);
  // The path must survive the fill, because the darker outline strokes the same circle.
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.5, 0.0, 0.0);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  const double arm = r * 0.42;
  cairo_move_to(cr, x + r - arm, y + r - arm);
  cairo_line_to(cr, x + r + arm, y + r + arm);
  cairo_move_to(cr, x + r + arm, y + r - arm);
  cairo_line_to(cr, x + r - arm, y + r + arm);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_line_width(cr, 3.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

// A push button in the classic raised look; sunken while pressed. The black
// outline marks it as the default button.
void DrawButton(CairoPainter& painter, const TRect& scaled, bool pressed, double scale) {
  cairo_t* cr = painter.Context();
  cairo_save(cr);
  cairo_translate(cr, scaled.Left, scaled.Top);
  cairo_scale(cr, scale, scale);
  // Dividing the already rounded rectangle by the scale, rather than using kButtonSize, makes the
  // drawn edges meet the laid-out ones: 150 pixels at scale 2 give 75.
  const double width = scaled.Width() / scale, height = scaled.Height() / scale;
  cairo_set_line_width(cr, 1);
  painter.SetSourceColor(clBtnFace);
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_fill(cr);
  painter.SetSourceColor(clBlack);
  // A stroke is centred on its path, so at scale 1 the half-pixel inset makes the line cover
  // exactly the outermost pixel row or column.
  cairo_rectangle(cr, 0.5, 0.5, width - 1, height - 1);
  cairo_stroke(cr);
  const double l = 1.5, t = 1.5, rr = width - 1.5, b = height - 1.5;
  cairo_set_source_rgb(cr, 0.63, 0.63, 0.63);
  if (pressed) {
    cairo_rectangle(cr, l, t, rr - l, b - t);
    cairo_stroke(cr);
  } else {
    Line(cr, l, b, rr, b);
    Line(cr, rr, t, rr, b);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // The white edges are drawn last and stop one unit short, leaving the grey its top right and
    // bottom left corners.
    Line(cr, l, t, rr - 1, t);
    Line(cr, l, t, l, b - 1);
  }
  cairo_restore(cr);
}

// The pieces of `text` between `separator`s, as std::getline reads them: a
// separator at the very end starts no further, empty piece.
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
  // The pieces are views into the caller's text, which must outlive them. "a\n\nb" gives "a", ""
  // and "b"; empty text gives none.
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const std::size_t end = text.find(separator);
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return pieces;
}

}  // namespace

std::vector<std::string> ErrorBoxPicture::WrapLines(const std::string& message, int maxWidth,
                                                    const std::function<int(const std::string&)>& width) {
  std::vector<std::string> lines;
  for (std::string_view paragraph : Pieces(message, '\n')) {
    std::string line;
    for (std::string_view word : Pieces(paragraph, ' ')) {
      std::string candidate = line.empty() ? std::string(word) : line + ' ' + std::string(word);
      // Lines fill greedily. With one unit per character and a limit of 7, "aa bbb cccc" becomes
      // "aa bbb" and "cccc". The first word on a line skips the test, so an overlong one never
      // leaves an empty line before it.
      if (!line.empty() && width(candidate) > maxWidth) {
        lines.push_back(line);
        line = word;
      } else {
        line = std::move(candidate);
      }
    }
    // Pushed even when empty, so a blank line in the message stays blank.
    lines.push_back(line);
  }
  if (lines.empty()) lines.emplace_back();
  return lines;
}

TSize ErrorBoxPicture::DesignedSize() {
  // With these constants: 488 wide and 91 high, the icon setting the content height.
  return {kMargin + kIconSize + kIconGap + kMaxTextWidth + kMargin,
          kMargin + kIconSize + kMargin + kButtonSize.cy + kMargin};
}

ErrorBoxPicture::ErrorBoxPicture(const std::string& message, ScaleFactor scale) : scale_(scale) {
  font_.SetColor(clWindowText);
  // Must come before any measuring, since wrapping and line height both read this font.
  font_.SetHeight(scale_.Apply(font_.Height()));
  TextEngine& text = PlatformTextEngine();
  auto width = [&](const std::string& line) { return text.Measure(font_, line).cx; };
  lines_ = WrapLines(message, scale_.Apply(kMaxTextWidth), width);

  const int lineHeight = text.Measure(font_, "Mg").cy;
  int textWidth = 0;
  for (const std::string& line : lines_) textWidth = std::max(textWidth, width(line));
  const int textHeight = lineHeight * int(lines_.size());
  const int margin = scale_.Apply(kMargin);
  const int iconSize = scale_.Apply(kIconSize);
  const TSize buttonSize{scale_.Apply(kButtonSize.cx), scale_.Apply(kButtonSize.cy)};
  const int contentHeight = std::max(iconSize, textHeight);

  const int textLeft = margin + iconSize + scale_.Apply(kIconGap);
  // Text shorter than the icon is centred beside it: 16 high against 32 starts 8 below the margin.
  // Taller text starts at the margin.
  textBox_ = Bounds(textLeft, margin + (contentHeight - textHeight) / 2, textWidth, textHeight);
  // At scale 1, text 40 wide needs 108 and the button 99, so the minimum of 160 wins.
  size_.cx = std::max({textLeft + textWidth + margin, buttonSize.cx + 2 * margin, scale_.Apply(kMinWidth)});
  const int buttonTop = margin + contentHeight + margin;
  button_ = Bounds((size_.cx - buttonSize.cx) / 2, buttonTop, buttonSize.cx, buttonSize.cy);
  size_.cy = button_.Bottom + margin;
}

void ErrorBoxPicture::Paint(Surface& target, bool pressed) const {
  // The icon and the button are drawn with cairo's lines and arcs; the text
  // goes through the text engine.
  CairoPainter painter(AsCairo(target));
  cairo_t* cr = painter.Context();
  painter.SetSourceColor(clBtnFace);
  cairo_paint(cr);
  DrawStopIcon(cr, scale_.Apply(kMargin), scale_.Apply(kMargin), scale_.Value());

  TextEngine& text = PlatformTextEngine();
  // Recovers the constructor's line height exactly, as the text box is that height times the line
  // count.
  const int lineHeight = lines_.empty() ? 0 : textBox_.Height() / int(lines_.size());
  for (std::size_t i = 0; i < lines_.size(); ++i)
    text.Draw(painter, font_, font_.Color(), {textBox_.Left, textBox_.Top + int(i) * lineHeight},
              lines_[i]);

  DrawButton(painter, button_, pressed, scale_.Value());
  const std::string ok = kButtonCaption;
  const TSize okSize = text.Measure(font_, ok);
  const int shift = pressed ? scale_.Apply(1) : 0;
  text.Draw(painter, font_, font_.Color(),
            {button_.Left + (button_.Width() - okSize.cx) / 2 + shift,
             button_.Top + (button_.Height() - okSize.cy) / 2 + shift},
            ok);
}

}  // namespace ui::graphics
