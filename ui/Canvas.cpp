// TCanvas over a painter; text goes through its text engine.
#include "ui/Canvas.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "ui/graphics/Surface.h"
#include "ui/graphics/TextEngine.h"
#include "ui/pictures/Graphic.h"

namespace ui {

namespace {

using graphics::TextEngine;

// Splits at hard line breaks (CR LF, LF or CR) and, when `wrapWidth` is given,
// between words so that each line fits. A word wider than the line is never
// cut: it stands alone on its line and the clip cuts it. The spaces where a
// line was wrapped are dropped.
std::vector<std::string_view> BreakLines(std::string_view text, TextEngine& engine,
                                         const TFont& font, std::optional<int> wrapWidth) {
  // The views point into `text`, so they hold only while its characters do. There is at least one
  // line: an empty text gives one empty line, and a text that ends in a break gives an empty last
  // line.
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find_first_of("\r\n", start);
    std::string_view paragraph =
        text.substr(start, end == std::string_view::npos ? end : end - start);
    if (!wrapWidth) {
      lines.push_back(paragraph);
    } else {
      std::size_t lineStart = 0;
      std::size_t lineEnd = 0;  // end of the last word that fits
      std::size_t pos = 0;
      while (pos < paragraph.size()) {
        std::size_t wordStart = paragraph.find_first_not_of(' ', pos);
        if (wordStart == std::string_view::npos) break;
        std::size_t wordEnd = std::min(paragraph.find(' ', wordStart), paragraph.size());
        // Measures the whole line so far, inner spaces included, not the word by itself. If seven
        // characters fit, "aaa bbb ccc" accepts "aaa" and "aaa bbb", fails at the third word, puts
        // out characters 0 to 6 and starts the next line at 8.
        const bool fits =
            engine.Measure(font, paragraph.substr(lineStart, wordEnd - lineStart)).cx <= *wrapWidth;
        if (!fits && lineEnd > lineStart) {
          lines.push_back(paragraph.substr(lineStart, lineEnd - lineStart));
          lineStart = wordStart;
        }
        lineEnd = wordEnd;
        pos = wordEnd;
      }
      lines.push_back(paragraph.substr(lineStart, std::max(lineEnd, lineStart) - lineStart));
    }
    if (end == std::string_view::npos) break;
    // CR LF counts as one break: with "a", CR LF, "b" the break is at 1 and the next line starts
    // at 3. A step of 1 would put an empty line between them.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

}  // namespace

TCanvas::~TCanvas() = default;

void TCanvas::SetTarget(graphics::Surface* surface, TPoint origin, const TRect& clip) {
  painter_.reset();
  if (!surface) return;
  painter_ = graphics::CreatePainter(*surface);
  // `clip` is in surface coordinates, so it is pushed before the origin is set.
  painter_->PushClip(clip);
  painter_->SetOrigin(origin);
}

// Looked up at each call, so an engine given to SetTextEngine counts from the next measure or
// draw.
TextEngine& TCanvas::Engine() const { return engine_ ? *engine_ : graphics::PlatformTextEngine(); }

TSize TCanvas::TextExtent(std::string_view utf8) const { return Engine().Measure(Font, utf8); }

void TCanvas::TextOut(int x, int y, std::string_view utf8) {
  if (!painter_) return;
  TextEngine& engine = Engine();
  if (Brush.Style == TBrushStyle::bsSolid) {
    const TSize size = engine.Measure(Font, utf8);
    painter_->FillRect(Bounds(x, y, size.cx, size.cy), Brush.Color);
  }
  engine.Draw(*painter_, Font, Font.Color(), {x, y}, utf8);
}

int TCanvas::DrawText(std::string_view utf8, TRect& r, unsigned format) {
  TextEngine& engine = Engine();
  const int lineHeight = engine.Measure(Font, "").cy;
  std::vector<std::string_view> lines;
  // DT_SINGLELINE wins over DT_WORDBREAK, and line breaks in the text do not split it.
  if (format & DT_SINGLELINE) {
    lines.push_back(utf8);
  } else {
    lines = BreakLines(utf8, engine, Font,
                       format & DT_WORDBREAK ? std::optional<int>(r.Width()) : std::nullopt);
  }
  const int height = lineHeight * static_cast<int>(lines.size());

  if (format & DT_CALCRECT) {
    int width = 0;
    for (std::string_view line : lines) width = std::max(width, engine.Measure(Font, line).cx);
    r.Right = r.Left + width;
    r.Bottom = r.Top + height;
    return height;
  }
  if (!painter_) return height;
  // Added to the target's own clip for these lines only, and popped before returning.
  painter_->PushClip(r);
  int y = r.Top;
  for (std::string_view line : lines) {
    TextOut(r.Left, y, line);
    y += lineHeight;
  }
  painter_->PopClip();
  return height;
}

// Brush.Style plays no part here, unlike in TextOut: bsClear fills as well.
void TCanvas::FillRect(const TRect& r) {
  if (!painter_ || IsRectEmpty(r)) return;
  painter_->FillRect(r, Brush.Color);
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
  if (!painter_) return;
  graphic.Draw(*this, x, y);
}

}  // namespace ui
